/*
 * Tests the app's shared widgets as real, shown Qt widgets: the app bar's height and back arrow,
 * the primary button's busy state, pressing every kind of button from the keyboard, scroll areas
 * and focus, the flow layout's wrapping, and the bottom message queue's order, timing and
 * placement. Most tests build a widget, show it, drive it with QTest clicks and keys, and wait up
 * to kStateWaitMilliseconds where timers or window activation are involved. The message queue is
 * reached per window through BottomMessageQueue::of, and its testing show time is process-wide, so
 * a test that sets it clears it again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <ostream>

#include "app/shell/app_theme.h"
#include "app/shell/router.h"
#include "app/widgets/bottom_message.h"
#include "app/widgets/card.h"
#include "app/widgets/custom_app_bar.h"
#include "app/widgets/floating_action_button.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/primary_button.h"
#include "app/widgets/progress_spinner.h"
#include "app/widgets/push_button.h"
#include "tests/app/support/covered_parts.h"
#include "tests/support/state_wait.h"

namespace trainer {
namespace {

TEST(CustomAppBar, PreferredHeightIs56PlusTheTabRow) {
    // The aggregate starts with the title and whether a back button is shown; without one,
    // backButton() returns null.
    CustomAppBar plain({"Title", false});
    EXPECT_EQ(plain.preferredHeight(), 56);
    EXPECT_EQ(plain.backButton(), nullptr);

    auto* tabs = new QTabBar;
    tabs->addTab("Training");
    tabs->addTab("Exam");
    // The tab bar goes in the fourth field, and its size-hint height is added to the 56 of the
    // plain bar.
    CustomAppBar withTabs({"Title", false, {}, tabs});
    EXPECT_EQ(withTabs.preferredHeight(), 56 + tabs->sizeHint().height());
    EXPECT_GT(tabs->sizeHint().height(), 0);
}

TEST(CustomAppBar, BackArrowWithoutActionClosesTheCurrentPage) {
    QStackedWidget host;
    Router router(&host);
    // The router shows its pages in host; /page carries a back arrow bound to the router and has
    // no action of its own.
    router.addRoute("/root", [](const RouteRequest&) { return new QLabel("root"); });
    router.addRoute("/page", [&router](const RouteRequest&) {
        auto* page = new QWidget;
        new CustomAppBar({.title = "Page", .showBackButton = true, .router = &router}, page);
        return page;
    });
    router.go("/root");
    // Pushing after go leaves /root beneath /page, so the back arrow has a page to return to.
    router.push("/page");
    // The arrow is found by its object name on the page the router currently shows.
    auto* back = router.currentPage()->findChild<QToolButton*>("backButton");
    ASSERT_NE(back, nullptr);
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(router.location(), "/root");
}

TEST(CustomAppBar, BackArrowRunsItsOwnAction) {
    int pressed = 0;
    // The fifth field is the back action; with no router given, a click must call it exactly once.
    CustomAppBar bar({"Title", true, {}, nullptr, [&] { ++pressed; }});
    QTest::mouseClick(bar.backButton(), Qt::LeftButton);
    EXPECT_EQ(pressed, 1);
}

TEST(PrimaryButton, BusyButtonCannotBePressedAndShowsNoLabel) {
    int pressed = 0;
    // The third field marks the button busy from the start.
    PrimaryButton button({"Start", [&] { ++pressed; }, true});
    button.show();
    QTest::mouseClick(button.button(), Qt::LeftButton);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(button.button()->text().isEmpty());
    EXPECT_TRUE(button.findChild<ProgressSpinner*>()->isVisible());

    // Leaving the busy state brings the label back and lets clicks through again.
    button.setLoading(false);
    EXPECT_EQ(button.button()->text(), "Start");
    QTest::mouseClick(button.button(), Qt::LeftButton);
    EXPECT_EQ(pressed, 1);
}

TEST(PrimaryButton, WithoutActionIsDisabled) {
    // Without an action the inner button is disabled; giving any action, even an empty one,
    // enables it.
    PrimaryButton button({"Start"});
    EXPECT_FALSE(button.button()->isEnabled());
    button.setOnPressed([] {});
    EXPECT_TRUE(button.button()->isEnabled());
}

// A kind of button, made on a page of the applied theme; returns the button to press.
struct ButtonKind {
    const char* name;
    // Builds the button as a child of page and returns the one the keys go to, which for a
    // composite widget is its inner button.
    std::function<QAbstractButton*(QWidget& page)> make;
};

std::ostream& operator<<(std::ostream& out, const ButtonKind& kind) {
    return out << kind.name;
}

class PressKeysTest : public ::testing::TestWithParam<ButtonKind> {};

TEST_P(PressKeysTest, EnterReturnAndSpacePressTheFocusedButton) {
    // The theme is applied to the whole application first, so each button is styled as it is in
    // the app.
    AppTheme::apply(*qApp, AppTheme::lightTheme());
    QWidget page;
    page.resize(400, 300);
    QAbstractButton* button = GetParam().make(page);
    int presses = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&] { ++presses; });
    page.show();
    QApplication::processEvents();
    // Focus is set again before each key, and each of Return, Enter and Space must add exactly one
    // press.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        const int before = presses;
        button->setFocus();
        QTest::keyClick(button, key);
        EXPECT_EQ(presses, before + 1) << QKeySequence(key).toString().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryButton, PressKeysTest,
    ::testing::Values(
        ButtonKind{"IconButton",
                   [](QWidget& page) { return new IconButton(Icon::Check, 24, &page); }},
        ButtonKind{"FloatingActionButton",
                   [](QWidget& page) { return new FloatingActionButton(Icon::PlayArrow, &page); }},
        ButtonKind{"BackArrow",
                   [](QWidget& page) {
                       auto* header = new CustomAppBar({"Title", true, {}, nullptr, [] {}}, &page);
                       return header->backButton();
                   }},
        ButtonKind{"PrimaryButton",
                   [](QWidget& page) {
                       // Given an action, so that its inner button is enabled.
                       return (new PrimaryButton({"Start", [] {}}, &page))->button();
                   }},
        ButtonKind{"TextButton", [](QWidget& page) { return new PushButton("Retry", &page); }},
        ButtonKind{"TappableCard", [](QWidget& page) { return new TappableCard(true, &page); }},
        // Enter on a focused button presses that one, not the dialog's default.
        ButtonKind{"DialogButtonBesideTheDefault",
                   [](QWidget& page) {
                       // With autoDefault off, Cancel does not become the default when it takes
                       // the focus, so Create stays the default while Cancel is focused; Cancel is
                       // returned, so the keys go to it.
                       auto* dialog = new QDialog(&page);
                       auto* buttons = new QDialogButtonBox(dialog);
                       auto* cancel = new PushButton("Cancel");
                       cancel->setAutoDefault(false);
                       buttons->addButton(cancel, QDialogButtonBox::RejectRole);
                       auto* create = new PushButton("Create");
                       buttons->addButton(create, QDialogButtonBox::AcceptRole);
                       create->setDefault(true);
                       dialog->show();
                       return cancel;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A page of a button above an area: a column of buttons, or of text only.
class ScrollingAreaTest : public ::testing::Test {
protected:
    // The page is a column: the above button, then the area that scrollingArea wraps around a
    // content widget whose rows addRows fills. The tests rely on twelve rows not fitting in 300 by
    // 200.
    ScrollingAreaTest() {
        auto* column = new QVBoxLayout(&page);
        column->addWidget(above);
        m_content = new QWidget;
        m_rows = new QVBoxLayout(m_content);
        column->addWidget(scrollingArea(m_content));
        page.resize(300, 200);
    }
    void addRows(bool controls) {
        for (int i = 0; i < 12; ++i) {
            m_rows->addWidget(controls ? static_cast<QWidget*>(new PushButton("Row"))
                                       : new QLabel("Line"));
        }
        // Events are run so the area can react to the new rows, for instance in its focus policy,
        // before the test reads it.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    QWidget* firstControl() const { return area()->widget()->findChild<PushButton*>(); }
    static bool whollyInView(const QWidget& widget) {
        // True only when no part of the widget is clipped by the viewport or by anything else.
        return widget.visibleRegion().boundingRect() == widget.rect();
    }
    QScrollArea* area() const { return page.findChild<QScrollArea*>(); }
    void show() {
        page.show();
        // The window is activated and waited for because keys and Tab need it to hold the keyboard
        // focus. The assert inside only leaves this helper, which is why callers wrap show() in
        // ASSERT_NO_FATAL_FAILURE.
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page, testing::kStateWaitMilliseconds));
        QCoreApplication::processEvents();
    }

    QWidget page;
    QPushButton* above = new PushButton("Above");

private:
    QWidget* m_content;
    QVBoxLayout* m_rows;
};

TEST_F(ScrollingAreaTest, TakesNoTabStopBeforeItsControlsAndBringsTheFocusedOneIntoView) {
    addRows(false);
    ASSERT_NO_FATAL_FAILURE(show());
    EXPECT_TRUE(area()->focusPolicy() & Qt::TabFocus) << "text alone: the area takes the keys";
    addRows(true);
    EXPECT_FALSE(area()->focusPolicy() & Qt::TabFocus) << "controls came: they carry the keyboard";

    // Scrolled to the end, the first row is out of view, so the Tab that follows must bring it
    // back.
    area()->verticalScrollBar()->setValue(area()->verticalScrollBar()->maximum());
    ASSERT_FALSE(whollyInView(*firstControl()));
    // The focus is put on the button above with a tab reason, so the next Tab moves on from there
    // along the chain.
    above->setFocus(Qt::TabFocusReason);
    QTest::keyClick(above, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), firstControl()) << "Tab goes straight to the first row";
    EXPECT_TRUE(whollyInView(*firstControl())) << "and brings it into view";
}

// A click gives the focus to a row that stands half out of view: the row stays under the pointer,
// so the click lands.
TEST_F(ScrollingAreaTest, AClickOnARowHalfOutOfViewLands) {
    addRows(true);
    ASSERT_NO_FATAL_FAILURE(show());
    QWidget* view = area()->viewport();
    PushButton* row = nullptr;
    QRect place;
    // Looks for the row whose top lies inside the viewport but whose bottom reaches past its lower
    // edge.
    for (PushButton* candidate : area()->widget()->findChildren<PushButton*>()) {
        place = QRect(candidate->mapTo(view, QPoint(0, 0)), candidate->size());
        if (place.top() < view->height() && place.bottom() >= view->height()) {
            row = candidate;
            break;
        }
    }
    ASSERT_NE(row, nullptr) << "a row crosses the lower edge of the view";
    int clicks = 0;
    QObject::connect(row, &QPushButton::clicked, [&clicks] { ++clicks; });
    // Pressed and released where the window shows the row, as the pointer does.
    const QPoint shown =
        view->mapTo(&page, QPoint(place.center().x(), (place.top() + view->height()) / 2));
    // The events go to the window, not to the row, so Qt picks the receiver from the position as
    // it does for a real pointer. If the press scrolled the row away, the release would land
    // elsewhere and count no click. The y is the middle of the row's visible part: a row top at
    // 180 in a view 200 high gives 190.
    QTest::mousePress(page.windowHandle(), Qt::LeftButton, {}, shown);
    QTest::mouseRelease(page.windowHandle(), Qt::LeftButton, {}, shown);
    EXPECT_EQ(clicks, 1);
}

TEST(FlowLayout, StartsANewRowWhenTheNextItemNoLongerFits) {
    QWidget row;
    // The second argument is the spacing between items and between rows: the 10 that the checks
    // below count as gaps.
    auto* flow = new FlowLayout(&row, 10);
    QList<QWidget*> items;
    for (int i = 0; i < 4; ++i) {
        auto* item = new QLabel;
        item->setFixedSize(100, 20);
        flow->addWidget(item);
        items << item;
    }
    EXPECT_EQ(flow->heightForWidth(430), 20) << "4 x 100 and 3 gaps of 10 fit in 430";
    EXPECT_EQ(flow->heightForWidth(429), 50) << "the fourth item moves to a second row";
    // At width 100 each item takes a row of its own: four rows of 20 and three gaps of 10 make
    // 110.
    EXPECT_EQ(flow->heightForWidth(100), 4 * 20 + 3 * 10);

    // At 250 two items fit (100 + 10 + 100 = 210) and a third would need 320, so each row holds
    // two: x 0 and 110, with the second row at y 20 + 10 = 30.
    row.resize(250, flow->heightForWidth(250));
    row.show();
    // setGeometry is called directly so the items are placed now, not on a later layout pass.
    flow->setGeometry(row.rect());
    EXPECT_EQ(items[1]->geometry(), QRect(110, 0, 100, 20));
    EXPECT_EQ(items[2]->geometry(), QRect(0, 30, 100, 20));
    EXPECT_EQ(items[3]->geometry(), QRect(110, 30, 100, 20));

    items[0]->hide();
    EXPECT_EQ(flow->heightForWidth(250), 50) << "a hidden item takes no place";
}

TEST(BottomMessage, MessagesAreShownOneAtATimeInOrder) {
    QWidget window;
    window.resize(400, 600);
    window.show();
    // The first goes after a moment; the second stays long enough to be read however busy the
    // machine is, and then goes by its own time too.
    BottomMessageQueue::show(&window, "first", std::chrono::milliseconds(1));
    BottomMessageQueue::show(&window, "second");
    // The queue for the window is non-null once a message has been shown there.
    BottomMessageQueue* queue = BottomMessageQueue::of(&window);
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->currentText(), "first");
    // The first message shows at once, and the second waits behind it.
    EXPECT_EQ(queue->waiting(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return queue->currentText() == "second"; },
                                testing::kStateWaitMilliseconds));
    // Without a time of its own, the second message gets kShowMilliseconds.
    EXPECT_EQ(queue->currentShowTime(),
              std::chrono::milliseconds(BottomMessageQueue::kShowMilliseconds));
    EXPECT_TRUE(QTest::qWaitFor([&] { return queue->currentText().isEmpty(); },
                                testing::kStateWaitMilliseconds));
}

TEST(BottomMessage, HidingTheCurrentMessageShowsTheNextAtOnce) {
    QWidget window;
    window.resize(400, 600);
    window.show();
    BottomMessageQueue::hideCurrent(&window);  // nothing shown yet: nothing to hide
    BottomMessageQueue::show(&window, "working");
    // Hiding with nothing waiting leaves the queue empty, and the next message then shows at once.
    BottomMessageQueue::hideCurrent(&window);
    BottomMessageQueue* queue = BottomMessageQueue::of(&window);
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(queue->currentText(), "");
    BottomMessageQueue::show(&window, "done");
    EXPECT_EQ(queue->currentText(), "done");
}

TEST(BottomMessage, ShowTimeSetForTestingHoldsEveryMessageUntilHidden) {
    QWidget window;
    window.resize(400, 600);
    window.show();
    // The testing show time overrides each message's own time and holds it until hideCurrent. It
    // is process-wide, so it is cleared again before the test ends.
    BottomMessageQueue::setShowTimeForTesting(std::chrono::hours(1));
    BottomMessageQueue::show(&window, "held", std::chrono::milliseconds(1));
    BottomMessageQueue::show(&window, "next", std::chrono::milliseconds(1));
    QTest::qWait(50);
    BottomMessageQueue* queue = BottomMessageQueue::of(&window);
    EXPECT_EQ(queue->currentText(), "held") << "its own time has long passed";
    // currentShowTime still reports the message's own 1 ms, not the override.
    EXPECT_EQ(queue->currentShowTime(), std::chrono::milliseconds(1));
    BottomMessageQueue::hideCurrent(&window);
    EXPECT_EQ(queue->currentText(), "next");

    // Once the override is cleared, next is hidden so that the new message shows at once and
    // leaves after its own 1 ms; with nothing shown, the show time reads 0.
    BottomMessageQueue::setShowTimeForTesting(std::nullopt);
    BottomMessageQueue::hideCurrent(&window);
    BottomMessageQueue::show(&window, "own time", std::chrono::milliseconds(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return queue->currentText().isEmpty(); },
                                testing::kStateWaitMilliseconds));
    EXPECT_EQ(queue->currentShowTime(), std::chrono::milliseconds(0)) << "nothing shown";
}

// A window whose page holds a text, in its middle unless it fills it, above a button at the
// bottom, and shows a message.
class MessageOverAPage : public ::testing::Test {
protected:
    // The heading takes stretch 1, so it fills the page above the centred button. The message is
    // shown with an hour's time, so it stays for the whole test.
    explicit MessageOverAPage(const QString& text = "Signals of the harbour") {
        window.resize(600, 600);
        (new QVBoxLayout(&window))->addWidget(page);
        auto* column = new QVBoxLayout(page);
        heading->setObjectName("heading");
        heading->setText(text);
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignCenter);
        goOn->setObjectName("goOn");
        column->addWidget(heading, 1);
        column->addWidget(goOn, 0, Qt::AlignHCenter);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, testing::kStateWaitMilliseconds));
        BottomMessageQueue::show(&window, "Saved.", std::chrono::hours(1));
        // Events are run so the message is placed before its geometry is read.
        QApplication::processEvents();
        message = BottomMessageQueue::of(&window);
    }
    // The labels and controls of the page under the message.
    std::string under() const {
        // The names of the page's parts lying under the message's screen area, joined by commas;
        // empty when it covers none.
        return testing::partsUnder(testing::onScreen(message), {page}).join(", ").toStdString();
    }

    QWidget window;
    QWidget* page = new QWidget;
    QLabel* heading = new QLabel;
    QPushButton* goOn = new QPushButton("Go on");
    const QWidget* message = nullptr;
};

// At the bottom a button stands: the message stands above it, as low as it can. A dialog opened
// over the window would hide it there: it stands above the dialog, and goes back when that closes.
TEST_F(MessageOverAPage, StandsAboveAControlAndClearOfADialogOverTheWindow) {
    EXPECT_EQ(under(), "");
    EXPECT_GT(message->y(), window.height() / 2) << "as low as it can stand";
    const int aboveTheButton = message->y();

    QDialog dialog(&window);
    // The dialog is 2 × (message height + 20) shorter than the window, so the window keeps room
    // for the message outside the dialog.
    const int roomAbove = message->height() + 20;
    dialog.resize(300, window.height() - 2 * roomAbove);
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, testing::kStateWaitMilliseconds));
    QApplication::processEvents();
    // The check uses frameGeometry, so the message must clear the dialog's frame as well as its
    // contents.
    EXPECT_FALSE(testing::onScreen(message).intersects(dialog.frameGeometry()))
        << "hidden behind the dialog";
    EXPECT_EQ(under(), "");

    dialog.close();
    QApplication::processEvents();
    // Once the dialog closes, the message returns to the same place above the button.
    EXPECT_EQ(message->y(), aboveTheButton);
}

class MessageOverAFullPage : public MessageOverAPage {
protected:
    // The text is sixty copies of one line, so the heading takes all the height left above the
    // button.
    MessageOverAFullPage() : MessageOverAPage(QString("A line of the notice.\n").repeated(60)) {}
};

// Text fills the page down to the button: the message stands over the text, never over the button.
TEST_F(MessageOverAFullPage, StandsOverTextRatherThanOverAControl) {
    // A label under the message is named by its object name followed by its quoted text.
    EXPECT_EQ(under(), "heading \"" + heading->text().toStdString() + "\"");
}

}  // namespace
}  // namespace trainer
