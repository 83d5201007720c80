// What a screen reader is told of pages, page stacks and short messages: a page is a group named
// by its header's title, spoken as the focus arrives on it; the stacks that hold pages say
// nothing; every short message is spoken as it shows, and an announcement is spoken unseen.

#include "app/shell/accessible_roles.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "app/widgets/announcement.h"
#include "app/widgets/bottom_message.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/app/support/screen_reader.h"
#include "tests/support/state_wait.h"

namespace trainer {
namespace {

class AccessibleRolesTest : public testing::ScreenFixture {
protected:
    testing::ScreenReader reader;
};

TEST_F(AccessibleRolesTest, APushedPageIsANamedGroupWhoseTitleIsSpokenAsTheFocusArrives) {
    router.go("/help", std::string("dashboard"));
    settle();
    QWidget* opener = find<QPushButton>("feedbackButton");
    opener->setFocus();
    click(opener);
    settle();
    ASSERT_EQ(router.location(), "/feedback");

    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(currentPage());
    EXPECT_EQ(page->role(), QAccessible::Grouping);
    const QString title = page->text(QAccessible::Name);
    EXPECT_FALSE(title.isEmpty());
    QWidget* focused = host.window()->focusWidget();
    ASSERT_NE(focused, nullptr);
    ASSERT_TRUE(currentPage()->isAncestorOf(focused)) << "the focus is on the page shown";
    EXPECT_EQ(testing::spokenOnFocus(focused, opener).value(0), title);
}

TEST_F(AccessibleRolesTest, StacksOfPagesAreLeftOutOfWhatTheReaderSpeaks) {
    router.go("/help", std::string("dashboard"));
    settle();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&host)->role(), QAccessible::Client);
    EXPECT_EQ(
        testing::findAccessible(QAccessible::queryAccessibleInterface(&host),
                                QAccessible::LayeredPane, [](const QString&) { return true; }),
        nullptr);
}

TEST_F(AccessibleRolesTest, EveryShortMessageIsSpokenAsItShowsEvenRightAfterAnother) {
    router.go("/help", std::string("dashboard"));
    settle();
    BottomMessageQueue::show(currentPage(), "The question was deleted.");
    BottomMessageQueue::show(currentPage(), "Could not open document: guide.pdf");
    BottomMessageQueue::hideCurrent(currentPage());
    settle();
    EXPECT_EQ(reader.announcements(),
              QStringList({"The question was deleted.", "Could not open document: guide.pdf"}));
}

TEST_F(AccessibleRolesTest, AnAnnouncementIsSpokenWithoutBeingSeen) {
    router.go("/help", std::string("dashboard"));
    settle();
    announce(currentPage(), "Right answer");
    EXPECT_EQ(reader.announcements(), QStringList({"Right answer"}));
    for (const QLabel* label : host.findChildren<QLabel*>("announcement")) {
        EXPECT_FALSE(label->isVisible());
    }
}

using FocusReturnTest = testing::ScreenFixture;

// Escape closes the page above the dashboard (the start screen leads back to a fresh one); the
// focus is back on the control that opened it, also once the fresh dashboard has loaded.
TEST_F(FocusReturnTest, ClosingAPageGivesTheFocusBackToTheControlThatOpenedIt) {
    for (const char* opener : {"playButton", "helpButton"}) {
        SCOPED_TRACE(opener);
        router.go("/quiz-dashboard", testing::shippedQuiz());
        settle();
        find<QToolButton>(opener)->setFocus();
        click(find<QToolButton>(opener));
        settle();
        ASSERT_NE(router.location(), "/quiz-dashboard");
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host, testing::kStateWaitMilliseconds));
        QTest::keyClick(host.windowHandle(), Qt::Key_Escape);
        settle();
        ASSERT_EQ(router.location(), "/quiz-dashboard");
        const QWidget* focused = host.window()->focusWidget();
        EXPECT_EQ(focused, find<QToolButton>(opener))
            << (focused ? focused->objectName().toStdString() : "nothing");
    }
}

}  // namespace
}  // namespace trainer
