/*
 * Keeps one process-wide handler, created empty on first use, and forwards each reported step to
 * it when set.
 */
#include "runtime/LoadingProgress.h"

namespace {

LoadingProgressHandler& Handler() {
    static LoadingProgressHandler handler;
    return handler;
}

}  // namespace

void SetLoadingProgressHandler(LoadingProgressHandler handler) {
    Handler() = std::move(handler);
}

void ShowLoadingProgress(const std::string& text, float percent) {
    if (Handler()) Handler()(text, percent);
}
