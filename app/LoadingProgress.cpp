/*
 * Turns a loader's text and percentage into one line and logs it; once InstallLoadingProgress has
 * registered the handler, the runtime's progress reports take this path.
 */
#include "app/LoadingProgress.h"

#include "editor/common/LogStatus.h"

#include "model/NumberText.h"
#include "runtime/LoadingProgress.h"
#include "textconv/TextConvert.h"

wxString LoadingProgressLine(const std::string& text, float percent) {
    return TR("Chargement : ") + ToWx(text) + wxS(" ( ") + ToWx(FormatGeneral6(static_cast<double>(percent))) +
           wxS(" % )");
}

void ShowLoadingProgressLine(const std::string& text, float percent) {
    LogStatus(LoadingProgressLine(text, percent));
}

void InstallLoadingProgress() { SetLoadingProgressHandler(&ShowLoadingProgressLine); }
