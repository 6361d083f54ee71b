/*
 * A repeating timer polls for the active modal widget; a tick that finds a dialog records what it
 * shows and then answers it the way the setters chose. A dialog opened with exec() runs its own
 * event loop, so the timer keeps firing while the code under test is blocked inside that call, and
 * the answer is what lets the test go on.
 */
#include "tests/ui/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

void ModalAnswerer::ChooseFile(QFileDialog& dialog, const QString& path) {
    dialog.selectFile(path);
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    // accept() is protected in QFileDialog but public in QDialog, so the call goes through the
    // base class; it is virtual, so the file dialog's own version still runs.
    static_cast<QDialog&>(dialog).accept();
}

ModalAnswerer::ModalAnswerer(QObject* parent) : QObject(parent) {
    connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::Look);
    timer_.start(10);
}

QStringList ModalAnswerer::Texts() const {
    QStringList texts;
    for (const Seen& s : seen)
        texts.append(s.Text);
    return texts;
}

void ModalAnswerer::Look() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    Seen s;
    s.Title = modal->windowTitle();
    s.ObjectName = modal->objectName();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        s.Text = box->text();
        s.Icon = int(box->icon());
        s.Width = box->width();
        s.Detail = box->detailedText();
        seen.append(s);
        QAbstractButton* answer = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            const QMessageBox::ButtonRole role = box->buttonRole(button);
            // Buttons are matched by role, not by position or text. If several have the wanted
            // role the last one wins; if none has it, the box is rejected below.
            if ((cancel_ && role == QMessageBox::RejectRole) ||
                (!cancel_ && role == QMessageBox::AcceptRole))
                answer = button;
        }
        if (answer && mouse_)
            QTest::mouseClick(answer, Qt::LeftButton);
        else if (answer)
            answer->click();
        else
            box->reject();
        return;
    }
    if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        s.Folder = files->directory().absolutePath();
        if (!files->selectedFiles().isEmpty())
            s.Suggested = QFileInfo(files->selectedFiles().first()).fileName();
        s.Filters = files->nameFilters();
        seen.append(s);
        if (file_.isEmpty()) {
            files->reject();
        } else {
            // Before the name: a filter chosen later would change the suffix typed.
            if (!filter_.isEmpty())
                files->selectNameFilter(filter_);
            ChooseFile(*files, file_);
        }
        return;
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        seen.append(s);
        dialog->accept();
    }
}
