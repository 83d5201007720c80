/*
 * Shows the edition's picture, the welcome text and a hand-over spinner, then moves on after a
 * configured delay. The hand-over gets its own QuizListManager over the installed assets and, once
 * it yields a quiz, replaces this screen with that quiz's dashboard. In single-quiz mode moveOn
 * starts that hand-over; otherwise it replaces the screen with the quiz selection.
 */
#include "app/dashboard/welcome_screen.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QVBoxLayout>

#include "app/dashboard/fixed_quiz_hand_over.h"
#include "app/shell/app_router.h"
#include "app/shell/router.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/loading_stack.h"
#include "domain/config/app_config.h"
#include "domain/content/asset_folder.h"
#include "domain/support/log.h"
#include "state/quiz_manager_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

constexpr int kPictureSize = 200;

}  // namespace

WelcomeScreen::WelcomeScreen(ScreenContext& context, QWidget* parent)
    : Screen(context, parent),
      m_welcome(new QLabel),
      m_handOver(new FixedQuizHandOver(
          context,
          std::make_shared<QuizListManager>(context.state.read(installedAssetsProvider).value(),
                                            AppConfig::instance().path(), context.clock),
          [this](const Quiz& quiz) { this->context().router.replace("/quiz-dashboard", quiz); })) {
    setObjectName("welcomeScreen");
    const AppConfig& config = AppConfig::instance();
    m_welcome->setObjectName("welcomeText");
    m_welcome->setAlignment(Qt::AlignCenter);
    m_welcome->setWordWrap(true);
    m_welcome->setStyleSheet("font-size: 24px; font-weight: 700;");

    auto* column = new QVBoxLayout;
    column->addStretch();
    column->addWidget(picture(), 0, Qt::AlignHCenter);
    column->addSpacing(24);
    column->addWidget(m_welcome);
    column->addSpacing(32);
    column->addWidget(m_handOver);
    column->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makeHeader({.title = QString::fromStdString(config.appName())}));
    layout->addLayout(column, 1);

    const QString key = QString::fromStdString(config.welcomeMessageKey()) + ".welcomemsg";
    translateWith([this, key] { m_welcome->setText(text(key)); });
    // The spinner shows from the start, although the hand-over only starts in moveOn.
    m_handOver->stack()->showLoading();
    // The timer has this screen as its context, so Qt does not call moveOn if the screen is
    // destroyed first.
    QTimer::singleShot(context.timings.welcomeDelay, this, &WelcomeScreen::moveOn);
}

QWidget* WelcomeScreen::picture() const {
    const std::string path = AppConfig::instance().welcomeImagePath();
    QPixmap pixmap;
    try {
        const std::string bytes =
            context().state.read(installedAssetsProvider).value().readBytes(path);
        // A failed decode is turned into an exception, so it takes the same path as a failed read.
        if (!pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                 static_cast<uint>(bytes.size()))) {
            throw AssetError("not a picture: " + path);
        }
    } catch (const std::exception& error) {
        log::debug("WelcomeScreen", std::string("Error loading image: ") + error.what(),
                   error.what());
        // Any read or decode failure is logged and shown as a broken-image glyph in place of the
        // picture.
        auto* missing = new GlyphLabel(Icon::BrokenImage, 96);
        missing->setObjectName("welcomeImageError");
        return missing;
    }
    auto* image = new QLabel;
    image->setObjectName("welcomeImage");
    image->setFixedSize(kPictureSize, kPictureSize);
    image->setPixmap(
        pixmap.scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    image->setAlignment(Qt::AlignCenter);
    return image;
}

void WelcomeScreen::moveOn() {
    if (!AppConfig::instance().isSingleQuizMode()) {
        // The route is replaced only while this screen is still the one shown, so a screen left
        // during the delay does not navigate.
        if (isStillShown()) {
            context().router.replace("/quiz-selection");
        }
        return;
    }
    m_handOver->start();
}

}  // namespace trainer
