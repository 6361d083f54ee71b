#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QFileDialog;

// Answers the modal windows that the program opens while a test drives it: every few
// milliseconds it looks for the active modal widget, records its title and text, and accepts
// it (or presses Cancel when told to).
class ModalAnswerer : public QObject {
    Q_OBJECT
public:
    struct Seen {
        QString Title;
        QString Text;
        QString ObjectName;
        int Icon = 0;        // QMessageBox::Icon of a message box
        int Width = 0;       // as it was shown
        QString Detail;      // a message box's detailed text
        QString Folder;      // the folder that a file dialog opened in
        QString Suggested;   // the file name it offered
        QStringList Filters; // the filters it offered
    };

    explicit ModalAnswerer(QObject* parent = nullptr);

    // The answer to the next message boxes with a Cancel button.
    void SetCancel(bool cancel) { cancel_ = cancel; }
    // Message boxes are answered with a mouse click on their button, as a person answers them,
    // instead of through the button's click().
    void SetClickWithMouse(bool mouse) { mouse_ = mouse; }
    // The file that file dialogs choose; empty: they are cancelled.
    void SetFile(const QString& path) { file_ = path; }
    // The filter that file dialogs choose before the file; empty: the one they offer.
    void SetFilter(const QString& filter) { filter_ = filter; }

    QList<Seen> seen;
    QStringList Texts() const;

    // Chooses `path` in a file dialog and accepts it, as a user who types the path does. The
    // dialog's own selectFile leaves its name box alone while that box has the focus, and
    // finds no file in a folder it has not loaded yet: it then answered with the folder.
    static void ChooseFile(QFileDialog& dialog, const QString& path);

private:
    void Look();

    QTimer timer_;
    bool cancel_ = false;
    bool mouse_ = false;
    QString file_;
    QString filter_;
};
