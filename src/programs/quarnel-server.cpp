// The shared backend, and the operator's commands. docs/server.md describes them.

#include <fmt/format.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>

#include "backend/Backend.h"
#include "backend/http/Server.h"

namespace {

// The store's own files and connections, the logs, and the listening socket.
constexpr int reservedDescriptors = 256;
constexpr int mostWatches = 32'768;
// Left for the players that the store has to go on saving: a quarter of a million records of 4 KB.
constexpr std::uintmax_t signUpRoom = std::uintmax_t{1} << 30;

void AddStoreOptions(CLI::App& command, backend::Options& options) {
    command.add_option("--data", options.data, "The folder of the SQLite store and of the analytics log")
        ->type_name("DIR");
    command.add_option("--postgres", options.postgres, "Keep the store in PostgreSQL")
        ->type_name("URL")
        ->envname("QUARNEL_POSTGRES");
}

std::string ReadAll(const std::string& file) {
    std::ifstream stream(file == "-" ? "/dev/stdin" : file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::string Accepted(const backend::Response& response) {
    if (response.status != 200) throw std::runtime_error(response.body);
    return response.body;
}

void Serve(backend::Options options, backend::ServerOptions serverOptions) {
    // Every player holds connections open.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        getrlimit(RLIMIT_NOFILE, &files);
        // Room is left for the store and the logs, and watches may hold half of what is left, so that calls still find
        // a connection when watches do not; memory bounds them too, at some 24 kB each.
        const auto descriptors = static_cast<int>(std::min<rlim_t>(files.rlim_cur, 1 << 20));
        serverOptions.connections = std::max(64, descriptors - reservedDescriptors);
        options.watches = std::min(serverOptions.connections / 2, mostWatches);
    }
    options.signUpRoom = signUpRoom;
    // A quota that is reached should fail the write, as a full disk does, and not end the server.
    std::signal(SIGXFSZ, SIG_IGN);
    // Blocked before any thread starts, so that they all leave these to the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    backend::Backend backend(options);
    const backend::Server server(backend, serverOptions);
    std::cout << "Listening on " + server.Url() << std::endl;
    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    backend::Options options{.content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"};
    backend::ServerOptions serverOptions;
    std::string instance, path, file;

    CLI::App app("The server that Quarnel's players share.");
    app.require_subcommand(1);
    CLI::App* serve = app.add_subcommand("serve", "Serve players until stopped");
    serve->add_option("--listen", serverOptions.listen)->type_name("HOST:PORT")->capture_default_str();
    CLI::Option* certificate = serve->add_option("--cert", serverOptions.certificate, "The certificate chain, in PEM");
    CLI::Option* key = serve->add_option("--key", serverOptions.key, "Its private key, in PEM");
    certificate->type_name("FILE")->needs(key);
    key->type_name("FILE")->needs(certificate);
    CLI::App* get = app.add_subcommand("get", "Print a node of the database");
    CLI::App* put = app.add_subcommand("put", "Replace a node of the database");
    for (CLI::App* command : {get, put}) {
        command->add_option("INSTANCE", instance)->required();
        command->add_option("PATH", path)->required();
    }
    put->add_option("FILE", file, "The new value as JSON; - reads standard input")->required();
    CLI::App* signOut = app.add_subcommand("signout", "End every sign-in of a player");
    std::string uid;
    signOut->add_option("UID", uid)->required();
    for (CLI::App* command : {serve, get, put, signOut}) AddStoreOptions(*command, options);
    CLI11_PARSE(app, argc, argv);

    if (options.data.empty() && options.postgres.empty())
        throw std::runtime_error("name a store: --data DIR or --postgres URL");
    if (options.data.empty()) options.data = ".";
    // A mistyped store must not be made afresh by a command that only reads or changes one.
    options.create = bool(*serve);

    if (*serve) Serve(options, serverOptions);
    if (*get) std::cout << Accepted(backend::Backend(options).Get(instance, path)) << '\n';
    if (*put) Accepted(backend::Backend(options).Put(instance, path, ReadAll(file)));
    if (*signOut) Accepted(backend::Backend(options).SignOut(uid));
} catch (const std::exception& error) {
    fmt::print(stderr, "quarnel-server: {}\n", error.what());
    return 1;
}
