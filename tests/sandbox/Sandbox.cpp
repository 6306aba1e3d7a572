#include "sandbox/Sandbox.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <libpq-fe.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

namespace backend::test {
namespace {

namespace fs = std::filesystem;

void RunToEnd(const std::vector<std::string>& command, const fs::path& log, void (*prepare)() = nullptr) {
    Process process(command, log, prepare);
    if (process.Wait() != 0) throw std::runtime_error(command[0] + " failed: " + process.Output());
}

// Debian keeps these off the search path.
std::string PostgresProgram(const char* name) {
    std::set<fs::path> versions;
    std::error_code missing;
    for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", missing)) versions.insert(entry.path());
    return versions.empty() ? name : (*versions.rbegin() / "bin" / name).string();
}

// PostgreSQL refuses to run as root.
const uid_t clusterUser = geteuid() == 0 ? getpwnam("nobody")->pw_uid : geteuid();

void BecomeClusterUser() {
    if (chdir("/") != 0 || setuid(clusterUser) != 0) _exit(126);
}

std::vector<std::string> ServeCommand(const fs::path& folder, const std::vector<std::string>& options) {
    std::vector<std::string> command{
        BuildFolder() / "quarnel-server", "serve", "--listen", "127.0.0.1:0", "--data", folder / "data"};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

}  // namespace

fs::path BuildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 30s;
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

Process::Process(const std::vector<std::string>& command, fs::path logFile, void (*prepare)())
    : log(std::move(logFile)) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const int output = open(log.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600);
    id = fork();
    if (id == 0) {
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        closefrom(STDERR_FILENO + 1);
        if (prepare) prepare();
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    close(output);
    if (id < 0) throw std::runtime_error("cannot start " + command[0]);
}

Process::~Process() {
    Stop(SIGKILL);
}

int Process::Wait() {
    int status = 0;
    if (id == 0 || waitpid(std::exchange(id, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::Stop(int signal) {
    if (id != 0) kill(id, signal);
    return Wait();
}

std::string Process::Output() const {
    std::ostringstream text;
    text << std::ifstream(log).rdbuf();
    return text.str();
}

Cluster::Cluster() {
    if (chown(folder.path.c_str(), clusterUser, -1) != 0)
        throw std::runtime_error("cannot hand over the cluster's folder");
    RunToEnd({PostgresProgram("initdb"), "--no-sync", "--auth=trust", "--username=quarnel", "--encoding=UTF8",
              "--no-locale", folder.path / "data"},
             folder.path / "log", BecomeClusterUser);
    Start();
}

Cluster::~Cluster() {
    Crash();
}

void Cluster::Start() {
    // Without fsync it still survives the crash of its processes, which is all that a test can cause.
    const std::vector<std::string> command{
        PostgresProgram("postgres"), "-D", folder.path / "data", "-k", folder.path, "-h", "", "-F"};
    server = std::make_unique<Process>(command, folder.path / "log", BecomeClusterUser);
    if (!Eventually([&] { return PQping(Url("postgres").c_str()) == PQPING_OK; })) {
        throw std::runtime_error("PostgreSQL did not start: " + server->Output());
    }
}

void Cluster::Crash() {
    server->Stop(SIGQUIT);
}

std::string Cluster::NewDatabase() {
    const std::string name = fmt::format("test{}", ++databases);
    PGconn* connection = PQconnectdb(Url("postgres").c_str());
    PQclear(PQexec(connection, ("CREATE DATABASE " + name).c_str()));
    PQfinish(connection);
    return Url(name);
}

std::string Cluster::Url(const std::string& database) const {
    return fmt::format("postgresql://quarnel@/{}?host={}", database, folder.path.string());
}

void MakeCertificate(const fs::path& name, const std::string& validFor) {
    const std::string stem = name.string();
    RunToEnd({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-days", "2",
              "-subj", "/CN=Quarnel test", "-addext", "subjectAltName=" + validFor, "-keyout", stem + ".key", "-out",
              stem + ".crt"},
             stem + ".log");
}

ServerProcess::ServerProcess(const fs::path& folder, const std::vector<std::string>& options)
    : Process(ServeCommand(folder, options), folder / "server.log") {
    std::string output;
    Eventually([&] { return (output = Output()).ends_with('\n'); });
    if (!output.starts_with("Listening")) throw std::runtime_error("the server did not start: " + output);
    port = std::stoi(output.substr(output.rfind(':') + 1));
}

}  // namespace backend::test
