// What a screen reader is told of pages, page stacks and short messages: a page is a group named
// by its header's title, spoken as the focus arrives on it; the stacks that hold pages say
// nothing; every short message is spoken as it shows, and an announcement is spoken unseen.

#include "app/shell/accessible_roles.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include "app/widgets/announcement.h"
#include "app/widgets/bottom_message.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/app/support/screen_reader.h"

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

}  // namespace
}  // namespace trainer
