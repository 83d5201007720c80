#include "domain/mail/smtp_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string_view>

#include "domain/mail/smtp_reply_watch.h"
#include "domain/support/paths.h"

namespace trainer {
namespace {

void initializeCurlOnce() {
    // curl's global set-up is not safe to race; mail may start on any worker thread.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Upload {
    const std::string& text;
    std::size_t offset = 0;
};

std::size_t readUpload(char* buffer, std::size_t size, std::size_t count, void* data) {
    auto& upload = *static_cast<Upload*>(data);
    const std::size_t length = std::min(size * count, upload.text.size() - upload.offset);
    std::copy_n(upload.text.data() + upload.offset, length, buffer);
    upload.offset += length;
    return length;
}

// What one attempt watches while libcurl runs it: the relay's replies, and when the relay or the
// upload last showed a sign of life.
struct Session {
    SmtpReplyWatch replies{};
    std::chrono::seconds bound;
    std::chrono::steady_clock::time_point lastActivity = std::chrono::steady_clock::now();
    curl_off_t uploaded = 0;
    bool timedOut = false;
};

// curl hands each SMTP reply line to the header callback; returning less than it got stops the
// session before curl sends its next command.
std::size_t takeReply(char* buffer, std::size_t size, std::size_t count, void* data) {
    auto& session = *static_cast<Session*>(data);
    std::string_view line(buffer, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.remove_suffix(1);
    }
    session.lastActivity = std::chrono::steady_clock::now();
    return session.replies.take(line) ? size * count : 0;
}

// curl waits its response bound for a reply, and after a failure once more for the reply to QUIT.
// Ending the session once the relay has been silent for the bound keeps it to one wait in all.
int stopWhenSilent(void* data, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
    auto& session = *static_cast<Session*>(data);
    const auto now = std::chrono::steady_clock::now();
    if (uploaded != session.uploaded) {
        session.uploaded = uploaded;
        session.lastActivity = now;
    }
    session.timedOut = session.timedOut || now - session.lastActivity >= session.bound;
    return session.timedOut ? 1 : 0;
}

// What the client greets the relay with, written into the URL's path, where libcurl takes it
// from (URL-encoded "[127.0.0.1]"). Left out, libcurl would greet with the computer's name: a
// relay may refuse that for having no dot, and it would stand in the Received line of every mail,
// on many computers with the owner's name in it. An address literal names no computer. libcurl
// fixes the name before it connects, so the connection's own address is not known yet and the
// loopback address stands in; a relay must not refuse a mail for a literal that does not match
// (RFC 5321, 4.1.4).
constexpr const char* kGreetingPath = "/%5B127.0.0.1%5D";

bool isPlainHostName(const std::string& host) {
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '-';
    });
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using CurlList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

}  // namespace

struct SmtpClient::Attempt {
    CURLcode code = CURLE_OK;
    long replyCode = 0;
    std::string reply;    // the latest reply before the session ended
    std::string refusal;  // the relay's first refusal
    std::string error;
    bool authenticated = false;
    bool noLoginOffered = false;
    bool timedOut = false;
    // The whole message went out, and the relay's reply to its end did not come in time.
    bool finalReplyMissing = false;
    // The relay refused the greeting, the login or the sender for good.
    bool refusedSettings = false;

    // How the attempt failed, as the learner must be told.
    MailOutcome failure() const {
        if (finalReplyMissing) {
            return MailOutcome::mayHaveBeenSent;
        }
        return needsSettings() ? MailOutcome::settingsNeedAttention : MailOutcome::notSent;
    }

    // A retry cannot mend the failure: the installation's mail settings, or the relay's, must
    // change first.
    bool needsSettings() const {
        switch (code) {
            case CURLE_PEER_FAILED_VERIFICATION:  // a certificate not trusted, or for another host
            case CURLE_SSL_CACERT_BADFILE:        // the CA file named cannot be read
                return true;
            case CURLE_USE_SSL_FAILED:  // no STARTTLS offered, or STARTTLS refused
                return !refusal.starts_with('4');
            default:
                return refusedSettings;
        }
    }

    // What failed, for the log, with the relay's own refusal when it refused.
    std::string report(std::chrono::seconds bound) const {
        const std::string seconds = std::to_string(bound.count()) + " seconds";
        if (finalReplyMissing) {
            return "the relay took the message but did not confirm it within " + seconds +
                   "; it may have been sent";
        }
        if (noLoginOffered) {
            return "the relay offers no login after STARTTLS; nothing was sent";
        }
        if (timedOut) {
            return "the relay did not answer within " + seconds;
        }
        const std::string failed = error.empty() ? curl_easy_strerror(code) : error;
        return refusal.empty() ? failed : failed + " (" + refusal + ")";
    }
};

SmtpClient::SmtpClient(SmtpRelaySettings settings) : m_settings(std::move(settings)) {}

SmtpResult SmtpClient::send(const std::string& envelopeSender, const std::string& recipient,
                            const std::string& message) const {
    if (!isPlainHostName(m_settings.host) || m_settings.port < 1 || m_settings.port > 65535) {
        return {MailOutcome::notSent, "invalid relay host or port"};
    }
    Attempt result = attempt(envelopeSender, recipient, message, "AUTH=LOGIN");
    // Login denied although the relay never answered an AUTH: it offers no LOGIN. A rejected
    // password is answered with a 5xx reply and is never tried again.
    if (result.code == CURLE_LOGIN_DENIED && result.replyCode < 300) {
        result = attempt(envelopeSender, recipient, message, "AUTH=PLAIN");
    }
    // A mail counts as sent only after a login.
    if (result.code == CURLE_OK && result.authenticated) {
        return {MailOutcome::sent, result.reply};
    }
    return {result.failure(), result.report(m_settings.responseTimeout)};
}

SmtpClient::Attempt SmtpClient::attempt(const std::string& envelopeSender,
                                        const std::string& recipient, const std::string& message,
                                        const char* loginOptions) const {
    initializeCurlOnce();
    Attempt result;
    Upload upload{message};
    char error[CURL_ERROR_SIZE] = {};
    Session session{.bound = m_settings.responseTimeout};
    const std::string url =
        "smtp://" + m_settings.host + ":" + std::to_string(m_settings.port) + kGreetingPath;
    const std::string from = "<" + envelopeSender + ">";
    CurlList recipients(curl_slist_append(nullptr, ("<" + recipient + ">").c_str()),
                        curl_slist_free_all);
    const long timeout = static_cast<long>(m_settings.responseTimeout.count());
    const std::string caFile = pathToUtf8(m_settings.caFile);

    // Declared after everything its callbacks touch, so it is cleaned up (sending QUIT) first.
    CurlHandle curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl || !recipients) {
        result.code = CURLE_OUT_OF_MEMORY;
        return result;
    }
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    // Never CURLUSESSL_TRY: that would log in over a plain connection.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) {
        curl_easy_setopt(c, CURLOPT_CAINFO, caFile.c_str());
    }
    curl_easy_setopt(c, CURLOPT_USERNAME, m_settings.account.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, m_settings.password.c_str());
    curl_easy_setopt(c, CURLOPT_LOGIN_OPTIONS, loginOptions);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, timeout);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
    // A relay that stops reading the message is a wait too.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, timeout);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, takeReply);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &session);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, stopWhenSilent);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &session);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The connection closes with the transfer, while the callbacks above still watch it: a
    // cached one would say QUIT at clean-up and wait a whole bound for the reply.
    curl_easy_setopt(c, CURLOPT_FORBID_REUSE, 1L);
    // The verbose trace would carry the credentials; it stays off.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);

    session.lastActivity = std::chrono::steady_clock::now();
    result.code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.replyCode);
    result.error = error;
    // Taken now: the clean-up still sends QUIT, whose reply would follow.
    result.reply = session.replies.lastReply();
    result.refusal = session.replies.refusal();
    result.authenticated = session.replies.authenticated();
    result.noLoginOffered = session.replies.refusedUnauthenticated();
    result.refusedSettings = session.replies.refusedSettings();
    result.timedOut = session.timedOut;
    curl_off_t uploaded = 0;
    curl_easy_getinfo(c, CURLINFO_SIZE_UPLOAD_T, &uploaded);
    // libcurl gives up on a silent relay by its own bounds too. Once the message is out, with
    // its final dot sent after it, only the relay knows whether it took the mail.
    const bool silent = session.timedOut || result.code == CURLE_OPERATION_TIMEDOUT;
    result.finalReplyMissing = silent && session.replies.step() == SmtpStep::message &&
                               uploaded >= static_cast<curl_off_t>(message.size());
    return result;
}

}  // namespace trainer
