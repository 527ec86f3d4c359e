/*
 * Builds a page around a fixed slot whose layout holds one content widget at a time.
 */
#include "desktop/analysis/ContentPage.h"

#include <QVBoxLayout>

namespace fvx {

ContentPage::ContentPage(TFANFORM& model, Bindings& bindings, std::function<void()> handled, int contentTop,
                         QWidget* parent)
    : WizardPage(model, bindings, std::move(handled), parent), slot_(new QWidget(this)) {
  slot_->setObjectName(QStringLiteral("ContentSlot"));
  // The height leaves 8 pixels between the slot and the button row.
  slot_->setGeometry(8, contentTop, 830, PageBuilder::ButtonSlot(0).top() - 8 - contentTop);
  auto* layout = new QVBoxLayout(slot_);
  layout->setContentsMargins(0, 0, 0, 0);
}

void ContentPage::SetContent(QWidget* content) {
  QLayout* layout = slot_->layout();
  // takeAt only detaches an item, so widget and item are deleted here; pointers to earlier content
  // are invalid afterwards.
  while (QLayoutItem* item = layout->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  layout->addWidget(content);
}

}  // namespace fvx
