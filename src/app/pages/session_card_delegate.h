#pragma once

// Paints a run of the training history as its card: the pass mark and the mode mark, the score
// line in bold over the date, and the duration at the right; the whole card opens the run.

#include "app/widgets/card_delegate.h"

namespace trainer {

class SessionCardDelegate : public CardDelegate {
    Q_OBJECT
public:
    explicit SessionCardDelegate(QObject* parent = nullptr);

protected:
    int contentHeight(const QStyleOptionViewItem& option, const QModelIndex& index,
                      int width) const override;
    void paintContent(QPainter* painter, const QStyleOptionViewItem& option,
                      const QModelIndex& index, const QRect& content) const override;
};

}  // namespace trainer
