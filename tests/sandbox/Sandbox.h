// Throw-away surroundings for tests and benchmarks of the backend: processes, certificates, a database cluster.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace backend::test {

// Where the programs are, and content/ beside them.
std::filesystem::path BuildFolder();

// Waits for what another thread or process will bring about. False after half a minute.
bool Eventually(const std::function<bool()>& condition);

// A child that is killed when this goes, or when its parent dies.
class Process {
public:
    // Both of its outputs go to the log. `prepare` runs in the child.
    Process(const std::vector<std::string>& command, std::filesystem::path log, void (*prepare)() = nullptr);
    Process(const Process&) = delete;
    ~Process();

    // These two give the exit status, or -1 when a signal ended it.
    int Wait();
    int Stop(int signal);
    std::string Output() const;

    pid_t id = 0;

private:
    std::filesystem::path log;
};

// A PostgreSQL cluster that listens only on a socket in its own folder.
class Cluster {
public:
    Cluster();
    ~Cluster();

    void Start();
    // As if its machine had lost power.
    void Crash();
    // The URL of an empty database.
    std::string NewDatabase();

private:
    std::string Url(const std::string& database) const;

    TempFolder folder;
    std::unique_ptr<Process> server;
    int databases = 0;
};

// Writes a self-signed NAME.crt and NAME.key, valid for the given "IP:..." or "DNS:..." names.
void MakeCertificate(const std::filesystem::path& name, const std::string& validFor);

// The real quarnel-server, on a free port of loopback.
class ServerProcess : public Process {
public:
    ServerProcess(const std::filesystem::path& folder, const std::vector<std::string>& options = {});

    int port = 0;
};

}  // namespace backend::test
