/*
 * Runs a Python SMTP server script as a child process for tests, pointed at a temporary folder,
 * and reads back the files it leaves there. The constructor builds the command line from
 * SmtpServerOptions, spawns the script with its output going to server.log, and polls until a port
 * file appears, then reads the port from it. relaySettings hands that port and the folder's ca.pem
 * to a client. events, eventsOf and timeOf read the JSON-lines events file, while mails and
 * rawMail read the numbered mail files. stop, also called by the destructor, ends the child with
 * SIGTERM and reaps it.
 */
#include "tests/support/smtp_test_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "tests/support/state_wait.h"

extern char** environ;

namespace trainer::testing {
namespace {

std::vector<std::string> serverArguments(const std::filesystem::path& folder,
                                         const SmtpServerOptions& options) {
    // Each option is its own argv entry, so values need no shell quoting. The folder, account,
    // password, mechanisms and certificate are always passed; the other flags only when set.
    std::vector<std::string> arguments{"/usr/bin/python3",
                                       TRAINER_TEST_SCRIPTS_DIR "/smtp_test_server.py",
                                       "--folder=" + folder.string(),
                                       std::string("--account=") + SmtpTestServer::kAccount,
                                       std::string("--password=") + SmtpTestServer::kPassword,
                                       "--mechanisms=" + options.mechanisms,
                                       "--certificate=" + options.certificate};
    if (!options.offerStartTls) {
        arguments.push_back("--no-starttls");
    }
    if (options.silent) {
        arguments.push_back("--silent");
    }
    if (!options.offerAuth) {
        arguments.push_back("--no-auth");
    }
    if (!options.refuse.empty()) {
        arguments.push_back("--refuse=" + options.refuse);
    }
    if (!options.refusal.empty()) {
        arguments.push_back("--refusal=" + options.refusal);
    }
    if (!options.silentAfter.empty()) {
        arguments.push_back("--silent-after=" + options.silentAfter);
    }
    return arguments;
}

pid_t spawn(std::vector<std::string> arguments, const std::filesystem::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File descriptor 1 is opened on the log, then duplicated onto 2, so both stdout and stderr of
    // the child land in server.log.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::vector<char*> argv;
    // argv points into the by-value arguments vector, which outlives the posix_spawn call.
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so argv[0] must be the full interpreter path.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        throw std::runtime_error("could not start " + arguments[1]);
    }
    return pid;
}

std::vector<nlohmann::json> jsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> result;
    std::ifstream in(file);
    // Every line must be a complete JSON value; nlohmann::json::parse throws on a line that is
    // not.
    for (std::string line; std::getline(in, line);) {
        result.push_back(nlohmann::json::parse(line));
    }
    return result;
}

}  // namespace

SmtpTestServer::SmtpTestServer(SmtpServerOptions options) {
    m_pid = spawn(serverArguments(m_folder.path(), options), m_folder.path() / "server.log");
    const auto deadline = std::chrono::steady_clock::now() + kStateWait;
    // Polls every 20 ms until the script writes its port file, for at most kStateWait.
    while (!std::filesystem::exists(m_folder.path() / "port")) {
        int status = 0;
        // With WNOHANG, a return equal to the pid means the child has already exited and been
        // reaped, so m_pid is cleared to keep stop() from signalling it.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            throw std::runtime_error("the SMTP test server ended: " + m_folder.read("server.log"));
        }
        if (std::chrono::steady_clock::now() > deadline) {
            // The child is ended before the throw, because the destructor does not run for a
            // constructor that throws.
            stop();
            throw std::runtime_error("the SMTP test server did not start");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    m_port = std::stoi(m_folder.read("port"));
}

SmtpTestServer::~SmtpTestServer() {
    stop();
}

void SmtpTestServer::stop() {
    // m_pid is -1 after a stop or an early exit, so further calls do nothing.
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
}

SmtpRelaySettings SmtpTestServer::relaySettings(const std::string& password) const {
    SmtpRelaySettings settings;
    settings.host = "127.0.0.1";
    settings.port = m_port;
    settings.account = kAccount;
    settings.password = password;
    settings.senderAddress = "learner@trainer.example";
    settings.caFile = m_folder.path() / "ca.pem";
    return settings;
}

std::vector<nlohmann::json> SmtpTestServer::events() const {
    return jsonLines(m_folder.path() / "events.jsonl");
}

std::vector<nlohmann::json> SmtpTestServer::eventsOf(const std::string& kind) const {
    std::vector<nlohmann::json> result;
    for (const nlohmann::json& event : events()) {
        // at() throws when an event lacks the "event" field.
        if (event.at("event") == kind) {
            result.push_back(event);
        }
    }
    return result;
}

std::chrono::steady_clock::time_point SmtpTestServer::timeOf(const nlohmann::json& event) {
    // Both read CLOCK_MONOTONIC, which counts from the same moment in every process.
    const std::chrono::duration<double> since(event.at("at").get<double>());
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(since));
}

std::vector<nlohmann::json> SmtpTestServer::mails() const {
    std::vector<nlohmann::json> result;
    // Mails are read from number 1 upwards, and the first missing number ends the list, so a gap
    // hides every later mail.
    for (int number = 1;; ++number) {
        const auto file = std::filesystem::path("mails") / (std::to_string(number) + ".json");
        if (!std::filesystem::exists(m_folder.path() / file)) {
            return result;
        }
        result.push_back(nlohmann::json::parse(m_folder.read(file)));
    }
}

std::string SmtpTestServer::rawMail(int number) const {
    return m_folder.read(std::filesystem::path("mails") / (std::to_string(number) + ".eml"));
}

}  // namespace trainer::testing
