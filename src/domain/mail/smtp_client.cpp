#include "mail/smtp_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "support/paths.h"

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

// Keeps the relay's latest reply line; curl hands SMTP replies to the header callback.
std::size_t keepReply(char* buffer, std::size_t size, std::size_t count, void* data) {
    std::string line(buffer, size * count);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.pop_back();
    }
    *static_cast<std::string*>(data) = line;
    return size * count;
}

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
    std::string reply;
    std::string error;
};

SmtpClient::SmtpClient(SmtpRelaySettings settings) : m_settings(std::move(settings)) {}

SmtpResult SmtpClient::send(const std::string& envelopeSender, const std::string& recipient,
                            const std::string& message) const {
    if (!isPlainHostName(m_settings.host) || m_settings.port < 1 || m_settings.port > 65535) {
        return {false, "invalid relay host or port"};
    }
    Attempt result = attempt(envelopeSender, recipient, message, "AUTH=LOGIN");
    // Login denied although the relay never answered an AUTH: it offers no LOGIN. A rejected
    // password is answered with a 5xx reply and is never tried again.
    if (result.code == CURLE_LOGIN_DENIED && result.replyCode < 300) {
        result = attempt(envelopeSender, recipient, message, "AUTH=PLAIN");
    }
    if (result.code == CURLE_OK) {
        return {true, result.reply};
    }
    std::string report = result.error.empty() ? curl_easy_strerror(result.code) : result.error;
    if (result.replyCode >= 400) {
        report += " (" + result.reply + ")";
    }
    return {false, report};
}

SmtpClient::Attempt SmtpClient::attempt(const std::string& envelopeSender,
                                        const std::string& recipient, const std::string& message,
                                        const char* loginOptions) const {
    initializeCurlOnce();
    Attempt result;
    Upload upload{message};
    char error[CURL_ERROR_SIZE] = {};
    std::string reply;
    const std::string url = "smtp://" + m_settings.host + ":" + std::to_string(m_settings.port);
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
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, keepReply);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &reply);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The verbose trace would carry the credentials; it stays off.
    curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);

    result.code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &result.replyCode);
    result.error = error;
    // Taken now: the clean-up still sends QUIT, whose reply lands in `reply`.
    result.reply = reply;
    return result;
}

}  // namespace trainer
