#include "ChooserFixture.h"

#include "editor/choosers/ChoixAction.h"
#include "editor/choosers/ChoixCondition.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include <wx/checkbox.h>
#include <wx/display.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

namespace {

// Each chooser with the labels of a code of one row and of one of three, and that second code.
struct ActionSide {
    using Dialog = ChoixAction;
    static constexpr const char* kOneRow = "Jouer un son";
    static constexpr const char* kThreeRows = "Position x";
    static constexpr const char* kThreeRowsCode = "MettreX";
};
struct ConditionSide {
    using Dialog = ChoixCondition;
    static constexpr const char* kOneRow = "Touche appuiée";
    static constexpr const char* kThreeRows = "Position X";
    static constexpr const char* kThreeRowsCode = "PosX";
};

template <class Side>
class ChooserLayoutTest : public ChooserFixture {};
using Sides = ::testing::Types<ActionSide, ConditionSide>;
TYPED_TEST_SUITE(ChooserLayoutTest, Sides);

// The three rows, the scope box and the buttons all stand inside the client area, none over
// another.
void ExpectRowsScopeAndButtonsInPlace(ChooserDialog& d) {
    const wxRect client(wxPoint(0, 0), d.GetClientSize());
    wxWindow* scopeBox = d.autoScopeCheck->GetParent();
    ASSERT_NE(dynamic_cast<wxStaticBox*>(scopeBox), nullptr);
    const wxRect scope = edtest::RectIn(scopeBox, &d);
    const wxRect ok = edtest::RectIn(d.okButton, &d);
    EXPECT_TRUE(client.Contains(ok)) << "Ok at " << ok.x << "," << ok.y << " in " << client.width << "x"
                                     << client.height;
    EXPECT_TRUE(client.Contains(edtest::RectIn(d.cancelButton, &d)));
    EXPECT_TRUE(client.Contains(scope));
    EXPECT_FALSE(scope.Intersects(ok));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(d.paramEdits[i]->IsShown()) << i;
        const wxRect row = edtest::RectIn(d.paramEdits[i], &d);
        EXPECT_TRUE(client.Contains(row)) << i;
        EXPECT_FALSE(scope.Intersects(row)) << i;
        EXPECT_FALSE(scope.Intersects(edtest::RectIn(d.paramButtons[i], &d))) << i;
    }
}

TYPED_TEST(ChooserLayoutTest, ASmallWindowStillHoldsTheRowsTheScopeAndTheButtons) {
    using Dialog = typename TypeParam::Dialog;
    const wxSize small(120, 90);
    struct Order {
        const char* name;
        bool smallFirst;   // made small before the code is chosen, else after
        bool maximised;    // maximised while the code is chosen, then restored
    };
    static const Order kOrders[] = {
        {"small, then chosen", true, false},
        {"chosen, then small", false, false},
        {"maximised, chosen, restored", true, true},
    };
    for (const Order& order : kOrders) {
        SCOPED_TRACE(order.name);
        Dialog d(nullptr, nullptr, {});
        d.Show();
        guikit::Pump();
        if (order.smallFirst)
            d.SetSize(small);
        if (order.maximised)
            d.Maximize(true);
        guikit::Pump();
        // A code of one row first, so the three rows come with a change of code.
        TreeOf(d)->SelectItem(ItemNamed(TreeOf(d), TypeParam::kOneRow));
        TreeOf(d)->SelectItem(ItemNamed(TreeOf(d), TypeParam::kThreeRows));
        guikit::Pump();
        if (order.maximised)
            d.Maximize(false);
        if (!order.smallFirst)
            d.SetSize(small);
        guikit::Pump();
        ExpectRowsScopeAndButtonsInPlace(d);
        d.Hide();
    }
}

// A refresh by the editing caller fits the rows in the same way.
TYPED_TEST(ChooserLayoutTest, ARefreshOnAPresetCodeFitsItsRows) {
    typename TypeParam::Dialog d(nullptr, nullptr, {});
    d.Show();
    d.SetSize(wxSize(120, 90));
    guikit::Pump();
    Preset(d, TypeParam::kThreeRowsCode);
    d.SetSize(wxSize(120, 90));
    guikit::Pump();
    ExpectRowsScopeAndButtonsInPlace(d);
    d.Hide();
}

// A chooser opened low on the screen, as over the events sheet, grows upward with its rows rather
// than past the bottom edge.
TYPED_TEST(ChooserLayoutTest, GrowingNearTheBottomEdgeStaysOnScreen) {
    typename TypeParam::Dialog d(nullptr, nullptr, {});
    const wxRect screen = wxDisplay(0u).GetClientArea();
    d.Move(screen.x + 10, screen.GetBottom() - d.GetSize().y);
    d.Show();
    guikit::Pump();
    TreeOf(d)->SelectItem(ItemNamed(TreeOf(d), TypeParam::kThreeRows));
    guikit::Pump();
    EXPECT_TRUE(screen.Contains(d.GetRect()))
        << d.GetRect().y << "+" << d.GetRect().height << " past " << screen.GetBottom();
    ExpectRowsScopeAndButtonsInPlace(d);
    d.Hide();
}

}  // namespace
