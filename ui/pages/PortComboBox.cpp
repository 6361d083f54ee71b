/*
 * Keeps a long text and a bare name for each entry, and puts the bare name into the edit line when
 * the current entry changes.
 */
#include "ui/pages/PortComboBox.h"

#include <QLineEdit>
#include <QStandardItemModel>

PortComboBox::PortComboBox(QWidget* parent) : QComboBox(parent) {
    // A chosen entry puts its whole text into the line; the closed box names the port alone.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The index is -1 when nothing is chosen, and lineEdit() is null unless the box is
        // editable.
        if (index >= 0 && lineEdit())
            lineEdit()->setText(NameAt(this, index));
        setToolTip(index >= 0 ? itemData(index, Qt::ToolTipRole).toString() : QString());
    });
}

void PortComboBox::showPopup() {
    // Emitted first, so that a directly connected slot can refill the list before it opens.
    emit PopupAboutToShow();
    QComboBox::showPopup();
}

void PortComboBox::AddPort(QComboBox* box, const PortEntry& entry, bool disabled) {
    const QString text = entry.Description.isEmpty()
                             ? entry.Name
                             : QStringLiteral("%1  (%2)").arg(entry.Name, entry.Description);
    box->addItem(text, int(entry.Number));
    const int index = box->count() - 1;
    box->setItemData(index, entry.Name, NameRole);
    if (!entry.Description.isEmpty())
        box->setItemData(index, entry.Description, Qt::ToolTipRole);
    if (disabled) {
        if (auto* model = qobject_cast<QStandardItemModel*>(box->model()))
            model->item(index)->setEnabled(false);
    }
}

QString PortComboBox::NameAt(const QComboBox* box, int index) {
    const QVariant name = box->itemData(index, NameRole);
    // An entry "COM3  (Serial)" gives "COM3"; one added without NameRole gives its whole text.
    return name.isValid() ? name.toString() : box->itemText(index);
}
