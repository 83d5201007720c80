#pragma once

// One row of a settings list: an optional symbol, a title and a subtitle under it, drawn flat;
// the whole row is a button (focus, click, Enter or Space).

#include <optional>

#include "app/widgets/card.h"
#include "app/widgets/icons.h"

class QLabel;

namespace trainer {

class SettingsRow : public TappableCard {
    Q_OBJECT
public:
    explicit SettingsRow(std::optional<Icon> icon = std::nullopt, QWidget* parent = nullptr);

    void setTexts(const QString& title, const QString& subtitle);
    QString title() const;
    QString subtitle() const;

private:
    QLabel* m_title;
    QLabel* m_subtitle;
};

}  // namespace trainer
