/*
 * Draws one side of an event, its conditions or its actions, as lines of marks, icon and
 * translated sentence. The costly part, translating and loading pictures, is done once per
 * Contents, on first need, and shared by the renderers that hold the same Contents. Drawing then
 * only asks the cell layout for positions and paints what fits. EventCellContents goes one step
 * further and hands out the same Contents for equal events, finding them by hash and confirming by
 * comparison.
 */
#include "editor/events/wxGridImageRenderer.h"

#include "catalogue/TranslateAction.h"
#include "catalogue/TranslateCondition.h"
#include "catalogue/images/ImagesActions.h"
#include "catalogue/images/ImagesConditions.h"
#include "editor/common/ResBitmap.h"
#include "editor/events/EventCellLayout.h"
#include "textconv/TextConvert.h"

#include <wx/dc.h>

#include <algorithm>

namespace {

const wxColour kSelected(50, 70, 255);

wxBitmap IconAt(const std::string& path) {
    // A code without a picture has no path: nothing to load and nothing to report.
    return path.empty() ? wxBitmap() : LoadResBitmap(path);
}

}  // namespace

size_t wxGridImageRenderer::Contents::ConditionCount(const Event& e) {
    // The shortest parallel list sets the count, so no index runs past any of them. With 3 codes,
    // 3 local flags, 2 inverse flags and 3 parameter lists, 2 conditions are shown.
    return std::min({e.conditionCodes.size(), e.conditionLocal.size(), e.conditionInverse.size(),
                     e.conditionParameters.size()});
}

size_t wxGridImageRenderer::Contents::ActionCount(const Event& e) {
    return std::min({e.actionCodes.size(), e.actionLocal.size(), e.actionParameters.size()});
}

wxGridImageRenderer::Contents::Contents(const Event& event_)
    : event(event_), conditionCount(ConditionCount(event)), actionCount(ActionCount(event)) {}

const wxGridImageRenderer::Contents::Drawn& wxGridImageRenderer::Contents::Made() const {
    if (m_drawn)
        return *m_drawn;
    // Built aside and stored only when complete: if an exception interrupts the work, m_drawn
    // stays empty and the next call starts over.
    auto drawn = std::make_unique<Drawn>();
    {
        ImagesConditions icons;
        drawn->conditionLines.reserve(conditionCount);
        for (size_t i = 0; i < conditionCount; ++i) {
            const TranslateCondition translator(event.conditionCodes[i], event.conditionParameters[i],
                                                event.conditionLocal[i], event.conditionInverse[i], false);
            Line line;
            line.inverse = event.conditionInverse[i];
            line.global = !event.conditionLocal[i];
            line.icon = IconAt(icons.GetIconPath(event.conditionCodes[i], true));
            line.sentence = ToWx(translator.Translate());
            drawn->conditionLines.push_back(std::move(line));
        }
    }
    {
        ImagesActions icons;
        drawn->actionLines.reserve(actionCount);
        for (size_t i = 0; i < actionCount; ++i) {
            const TranslateAction translator(event.actionCodes[i], event.actionParameters[i], event.actionLocal[i],
                                             false);
            Line line;
            line.global = !event.actionLocal[i];
            line.icon = IconAt(icons.GetIconPath(event.actionCodes[i], true));
            line.sentence = ToWx(translator.Translate());
            drawn->actionLines.push_back(std::move(line));
        }
    }
    const auto inverse = [](const Line& l) { return l.inverse; };
    const auto global = [](const Line& l) { return l.global; };
    const auto& conditionLines = drawn->conditionLines;
    const auto& actionLines = drawn->actionLines;
    // A mark's picture is loaded only if some line needs it, which suffices because Draw uses a
    // mark only for lines with its flag set.
    if (std::any_of(conditionLines.begin(), conditionLines.end(), inverse))
        drawn->inverseMark = LoadResBitmap("res/contraire.png");
    if (std::any_of(conditionLines.begin(), conditionLines.end(), global) ||
        std::any_of(actionLines.begin(), actionLines.end(), global))
        drawn->globalMark = LoadResBitmap("res/global.png");
    m_drawn = std::move(drawn);
    return *m_drawn;
}

wxGridImageRenderer::wxGridImageRenderer(const Event& event_, bool conditions_, bool collapsed_)
    : wxGridImageRenderer(std::make_shared<const Contents>(event_), conditions_, collapsed_) {}

// The event is read through m_contents, since `contents` has been moved from. The pointer must not
// be null.
wxGridImageRenderer::wxGridImageRenderer(std::shared_ptr<const Contents> contents, bool conditions_, bool collapsed_)
    : m_contents(std::move(contents)), event(m_contents->event), conditions(conditions_), collapsed(collapsed_) {}

wxGridImageRenderer::~wxGridImageRenderer() = default;

void wxGridImageRenderer::Draw(wxGrid&, wxGridCellAttr&, wxDC& dc, const wxRect& rect, int, int, bool isSelected) {
    // Clipping cuts a long sentence at the cell's edge instead of letting it run over the
    // neighbouring cell.
    wxDCClipper clip(dc, rect);
    // Solid mode paints the white text background behind the black letters, which keeps them
    // readable on the selection colour.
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

    const std::vector<Line>& lines = Lines();
    const eventcell::Lines fit = eventcell::FitLines(rect.height, static_cast<int>(lines.size()));
    for (int i = 0; i < fit.drawn; ++i) {
        const Line& line = lines[i];
        const int top = rect.y + eventcell::LineTop(i);
        // Counted from rect.x, a line with both marks has them at 1 and 19, its icon at 37 and its
        // sentence at 54; without marks the icon is at 1 and the sentence at 18.
        const eventcell::LineMarks marks = eventcell::PlaceMarks(line.inverse, line.global);
        if (line.inverse)
            dc.DrawBitmap(m_contents->InverseMark(), rect.x + marks.inverseX, top, true);
        if (line.global)
            dc.DrawBitmap(m_contents->GlobalMark(), rect.x + marks.globalX, top, true);
        dc.DrawText(line.sentence, rect.x + marks.sentenceX, top);
        // Condition icons keep their transparency mask; action icons are drawn without it.
        if (line.icon.IsOk())
            dc.DrawBitmap(line.icon, rect.x + marks.iconX, top, conditions);
    }
    if (fit.ellipsis)
        dc.DrawText(wxS("..."), rect.x + 1, rect.y + fit.ellipsisTop);
}

// Five entries ask for 52 pixels, the height of three lines; at that height Draw shows two entries
// and the ellipsis at 35.
wxSize wxGridImageRenderer::GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int) {
    return wxSize(eventcell::kBestWidth, eventcell::BestHeight(static_cast<int>(Lines().size()), collapsed));
}

wxGridCellRenderer* wxGridImageRenderer::Clone() const {
    // The clone shares the contents, so its sentences and icons are not made again.
    return new wxGridImageRenderer(m_contents, conditions, collapsed);
}

namespace {

// Shifting the running seed into each step makes the order of the values count, not just their
// set.
void HashIn(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }

void HashIn(std::size_t& seed, const std::string& text) { HashIn(seed, std::hash<std::string>{}(text)); }

}  // namespace

// The local and inverse flags are left out, so events that differ in them alone get the same hash;
// telling them apart is left to the comparison in For.
std::size_t EventCellContents::Hash(const Event& e) {
    // Folder rows have no codes: their type and texts keep them apart.
    std::size_t seed = e.conditionCodes.size() * 31 + e.actionCodes.size();
    HashIn(seed, e.type);
    HashIn(seed, e.text1);
    HashIn(seed, e.text2);
    for (const std::string& code : e.conditionCodes)
        HashIn(seed, code);
    for (const auto& parameters : e.conditionParameters)
        for (const std::string& parameter : parameters)
            HashIn(seed, parameter);
    for (const std::string& code : e.actionCodes)
        HashIn(seed, code);
    for (const auto& parameters : e.actionParameters)
        for (const std::string& parameter : parameters)
            HashIn(seed, parameter);
    return seed;
}

std::shared_ptr<const wxGridImageRenderer::Contents> EventCellContents::For(const Event& event) {
    const std::size_t hash = Hash(event);
    const auto [first, last] = m_made.equal_range(hash);
    // Equal hashes do not prove equal events, so each candidate is compared before it is shared.
    for (auto it = first; it != last; ++it)
        if (it->second->event == event)
            return it->second;
    // A sheet edited for a long time leaves contents no row uses any more: start afresh past a bound.
    if (m_made.size() >= 50000)
        m_made.clear();
    // Contents dropped from the map live on in the rows that still hold them; a later request for
    // such an event makes a new one.
    auto made = std::make_shared<const wxGridImageRenderer::Contents>(event);
    m_made.emplace(hash, made);
    return made;
}
