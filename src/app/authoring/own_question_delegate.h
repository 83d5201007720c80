#pragma once

// Paints a row of the own-question list as its card: the question's text, wrapped, and below it
// the category line in grey; the edit and delete glyphs stand at its right.

#include "app/widgets/card_delegate.h"
#include "app/widgets/wrapped_text_heights.h"

namespace trainer {

class OwnQuestionDelegate : public CardDelegate {
    Q_OBJECT
public:
    explicit OwnQuestionDelegate(QObject* parent = nullptr);

protected:
    int contentHeight(const QStyleOptionViewItem& option, const QModelIndex& index,
                      int width) const override;
    void paintContent(QPainter* painter, const QStyleOptionViewItem& option,
                      const QModelIndex& index, const QRect& content) const override;

private:
    mutable WrappedTextHeights m_titleHeights;
};

}  // namespace trainer
