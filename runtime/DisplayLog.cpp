/*
 * Passes a message to the log only when a mutex-guarded, process-wide set first takes its key.
 */
#include "runtime/DisplayLog.h"

#include "model/Log.h"
#include "model/Object.h"

#include <mutex>
#include <set>
#include <tuple>

namespace {

using Key = std::tuple<const ErrorReport*, std::string, std::string>;

std::mutex g_mutex;
std::set<Key>& Written() {
    static std::set<Key> written;
    return written;
}

}  // namespace

void LogDisplayOnce(const Object& object, const std::string& message) {
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // A failed insertion means already written; testing and recording share one lock.
        if (!Written().emplace(object.errorReport, object.name, message).second) return;
    }
    EcrireLog("Affichage", message);
}

// Reports are told apart by address, so entries left behind would silence a later report placed
// there.
void ForgetDisplayLog(const ErrorReport* report) {
    std::lock_guard<std::mutex> lock(g_mutex);
    auto& written = Written();
    for (auto it = written.begin(); it != written.end();) {
        it = std::get<0>(*it) == report ? written.erase(it) : std::next(it);
    }
}
