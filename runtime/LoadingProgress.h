#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The loading-progress line: the loaders report each step with a text and a percentage; the
// application installs the handler that shows it. Without one, nothing is shown.
using LoadingProgressHandler = std::function<void(const std::string& text, float percent)>;

// Installs the handler; an empty one restores the silent default.
void SetLoadingProgressHandler(LoadingProgressHandler handler);
void ShowLoadingProgress(const std::string& text, float percent);

// The whole percentage reached once step `index` (from 0) of `count` steps is done.
inline float LoadingPercent(std::size_t index, std::size_t count) {
    return static_cast<float>((index + 1) * 100 / count);
}
