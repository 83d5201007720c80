#include "widgets/layouts.h"

#include <QLayout>
#include <QWidget>

namespace trainer {

void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

}  // namespace trainer
