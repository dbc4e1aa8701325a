#include "editor/events/wxGridImageRenderer.h"

#include "catalogue/TranslateAction.h"
#include "catalogue/TranslateCondition.h"
#include "catalogue/images/ImagesActions.h"
#include "catalogue/images/ImagesConditions.h"
#include "editor/common/ResBitmap.h"
#include "editor/common/TextConvert.h"
#include "editor/events/EventCellLayout.h"

#include <wx/dc.h>

#include <algorithm>

namespace {

const wxColour kSelected(50, 70, 255);

wxBitmap IconAt(const std::string& path) {
    // A code without a picture has no path: nothing to load and nothing to report.
    return path.empty() ? wxBitmap() : LoadResBitmap(path);
}

// Hand-edited files and templates may hold parallel lists of different lengths: only the entries
// present in every list are shown.
size_t ConditionCount(const Event& e) {
    return std::min({e.conditionCodes.size(), e.conditionLocal.size(), e.conditionInverse.size(),
                     e.conditionParameters.size()});
}

size_t ActionCount(const Event& e) {
    return std::min({e.actionCodes.size(), e.actionLocal.size(), e.actionParameters.size()});
}

}  // namespace

wxGridImageRenderer::wxGridImageRenderer(const Event& event_, bool conditions_, bool collapsed_)
    : event(event_), conditions(conditions_), collapsed(collapsed_) {
    if (conditions) {
        ImagesConditions icons;
        const size_t count = ConditionCount(event);
        m_lines.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            const TranslateCondition translator(event.conditionCodes[i], event.conditionParameters[i],
                                                event.conditionLocal[i], event.conditionInverse[i], false);
            Line line;
            line.inverse = event.conditionInverse[i];
            line.global = !event.conditionLocal[i];
            line.icon = IconAt(icons.GetIconPath(event.conditionCodes[i], true));
            line.sentence = ToWx(translator.Translate());
            m_lines.push_back(std::move(line));
        }
    } else {
        ImagesActions icons;
        const size_t count = ActionCount(event);
        m_lines.reserve(count);
        for (size_t i = 0; i < count; ++i) {
            const TranslateAction translator(event.actionCodes[i], event.actionParameters[i], event.actionLocal[i],
                                             false);
            Line line;
            line.global = !event.actionLocal[i];
            line.icon = IconAt(icons.GetIconPath(event.actionCodes[i], true));
            line.sentence = ToWx(translator.Translate());
            m_lines.push_back(std::move(line));
        }
    }
    const bool anyInverse = std::any_of(m_lines.begin(), m_lines.end(), [](const Line& l) { return l.inverse; });
    const bool anyGlobal = std::any_of(m_lines.begin(), m_lines.end(), [](const Line& l) { return l.global; });
    if (anyInverse)
        m_inverseMark = LoadResBitmap("res/contraire.png");
    if (anyGlobal)
        m_globalMark = LoadResBitmap("res/global.png");
}

wxGridImageRenderer::wxGridImageRenderer(const wxGridImageRenderer& other)
    : wxGridCellRenderer(), event(other.event), conditions(other.conditions), collapsed(other.collapsed),
      m_lines(other.m_lines), m_inverseMark(other.m_inverseMark), m_globalMark(other.m_globalMark) {}

wxGridImageRenderer::~wxGridImageRenderer() = default;

void wxGridImageRenderer::Draw(wxGrid&, wxGridCellAttr&, wxDC& dc, const wxRect& rect, int, int, bool isSelected) {
    wxDCClipper clip(dc, rect);
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    if (collapsed) {
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.DrawRectangle(rect);
        return;
    }
    dc.SetBrush(wxBrush(isSelected ? kSelected : *wxWHITE, wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(*wxWHITE, 5, wxPENSTYLE_SOLID));
    dc.DrawRectangle(rect);

    dc.SetFont(wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false));
    dc.SetTextForeground(*wxBLACK);
    dc.SetTextBackground(*wxWHITE);

    const eventcell::Lines fit = eventcell::FitLines(rect.height, static_cast<int>(m_lines.size()));
    for (int i = 0; i < fit.drawn; ++i) {
        const Line& line = m_lines[i];
        const int top = rect.y + eventcell::LineTop(i);
        const eventcell::LineMarks marks = eventcell::PlaceMarks(line.inverse, line.global);
        if (line.inverse)
            dc.DrawBitmap(m_inverseMark, rect.x + marks.inverseX, top, true);
        if (line.global)
            dc.DrawBitmap(m_globalMark, rect.x + marks.globalX, top, true);
        dc.DrawText(line.sentence, rect.x + marks.sentenceX, top);
        // Condition icons keep their transparency mask; action icons are drawn without it.
        if (line.icon.IsOk())
            dc.DrawBitmap(line.icon, rect.x + marks.iconX, top, conditions);
    }
    if (fit.ellipsis)
        dc.DrawText(wxS("..."), rect.x + 1, rect.y + fit.ellipsisTop);
}

wxSize wxGridImageRenderer::GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int) {
    return wxSize(eventcell::kBestWidth, eventcell::BestHeight(static_cast<int>(m_lines.size()), collapsed));
}

wxGridCellRenderer* wxGridImageRenderer::Clone() const { return new wxGridImageRenderer(*this); }
