// Document windows: invalid UTF-8 opens with U+FFFD under a note and is
// never saved over, a byte-order mark and the line ends come back as they
// were, a new document saves as an empty file, Save As adds ".txt" to a bare
// name, and a file that cannot be read or written is reported, not lost.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "BarDocument.h"
#include "ContentView.h"
#include "frontend_test_support.h"

namespace {

QByteArray readBytes(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

void writeBytes(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

// Replaces the text the way typing does, so the window counts it as an edit.
void type(ContentView *view, const QString &text) {
  view->editor()->selectAll();
  view->editor()->insertPlainText(text);
}

}  // namespace

class DocumentTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_dir;

 private slots:
  void invalidUtf8OpensWithReplacementsAndSavesAsUtf8ElseWhere() {
    const QString path = m_dir.filePath(QStringLiteral("broken.txt"));
    writeBytes(path, QByteArray("\xe5\xad\xb8\xff\xe8\x80\n\xe4", 8));
    ContentView *view = ContentView::openDocument(path);
    QVERIFY(view != nullptr);
    // One U+FFFD for the 0xFF, one for each byte of the cut-off character.
    QCOMPARE(view->text(), QStringLiteral("學\uFFFD\uFFFD\uFFFD\n\uFFFD"));
    QVERIFY(!view->isWindowModified());
    QVERIFY(!view->note().isEmpty());

    const QString copy = m_dir.filePath(QStringLiteral("copy.txt"));
    QVERIFY(view->saveTo(copy));
    QCOMPARE(readBytes(copy), QStringLiteral("學\uFFFD\uFFFD\uFFFD\n\uFFFD").toUtf8());
    QVERIFY(!readBytes(copy).startsWith("\xef\xbb\xbf"));
    QCOMPARE(view->filePath(), copy);
    view->close();
  }

  // The text a teacher typed in Shift-JIS: the window says so, and saving
  // in place would replace every character with U+FFFD, so it refuses.
  void shiftJisFileIsNotSavedOver() {
    const QString path = m_dir.filePath(QStringLiteral("sjis.txt"));
    const QByteArray sjis = QByteArray::fromHex("3c9b7b8ea78e9e8f4b945681423e0a");
    writeBytes(path, sjis);
    ContentView *view = ContentView::openDocument(path);
    QVERIFY(view != nullptr);
    QVERIFY(view->note().contains(QStringLiteral("UTF-8で書かれていません")));
    type(view, view->text() + QStringLiteral("追記\n"));
    QVERIFY(!view->save());
    QCOMPARE(readBytes(path), sjis);
    QVERIFY(view->isWindowModified());
    // Under a new name it is a UTF-8 file like any other.
    const QString copy = m_dir.filePath(QStringLiteral("sjis-utf8.txt"));
    QVERIFY(view->saveTo(copy));
    QVERIFY(view->note().isEmpty());
    QVERIFY(view->save());
    QVERIFY(readBytes(copy).endsWith(QStringLiteral("追記\n").toUtf8()));
    view->close();
  }

  void markAndLineEndsAreKept_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    const QByteArray mark("\xef\xbb\xbf");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\nb\nc\n");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\nc\r\n");
    QTest::newRow("CR") << QByteArray("a\rb\r") << QByteArray("a\rb\rc\r");
    QTest::newRow("mark, CR LF") << mark + "a\r\nb\r\n" << mark + "a\r\nb\r\nc\r\n";
  }

  void markAndLineEndsAreKept() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    const QString path = m_dir.filePath(QStringLiteral("ends.txt"));
    writeBytes(path, bytes);
    ContentView *view = ContentView::openDocument(path);
    QVERIFY(view != nullptr);
    QCOMPARE(view->text(), QStringLiteral("a\nb\n"));
    QVERIFY(view->note().isEmpty());
    type(view, QStringLiteral("a\nb\nc\n"));
    QVERIFY(view->save());
    QCOMPARE(readBytes(path), saved);
    view->close();
  }

  void newDocumentSavesAsAnEmptyFile() {
    ContentView *view = ContentView::newDocument();
    QCOMPARE(view->text(), QString());
    const QString path = m_dir.filePath(QStringLiteral("new.txt"));
    QVERIFY(view->saveTo(path));
    QCOMPARE(readBytes(path), QByteArray());
    view->close();
  }

  void editsAreSavedWhole() {
    const QString path = m_dir.filePath(QStringLiteral("edit.txt"));
    writeBytes(path, "old");
    ContentView *view = ContentView::openDocument(path);
    QVERIFY(view != nullptr);
    type(view, QStringLiteral("<學而時習之。>\n"));
    QVERIFY(view->isWindowModified());
    QVERIFY(view->save());
    QCOMPARE(readBytes(path), QStringLiteral("<學而時習之。>\n").toUtf8());
    QVERIFY(!view->isWindowModified());
    view->close();
  }

  // A name typed without an extension is saved as a text ribaso and the dialogs find.
  void saveAsAddsTxtToANameWithoutOne_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("no extension") << "第一回"
                                  << "第一回.txt";
    QTest::newRow("own extension") << "notes.md"
                                   << "notes.md";
  }

  void saveAsAddsTxtToANameWithoutOne() {
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    ContentView *view = ContentView::newDocument();
    type(view, QStringLiteral("<學而時習之。>\n"));
    QTimer::singleShot(0, [&] {
      for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QFileDialog *>(widget)) {
          dialog->selectFile(m_dir.filePath(typed));
          static_cast<QDialog *>(dialog)->accept();
        }
      }
    });
    QVERIFY(view->saveAs());
    QCOMPARE(view->filePath(), m_dir.filePath(saved));
    QCOMPARE(readBytes(m_dir.filePath(saved)), QStringLiteral("<學而時習之。>\n").toUtf8());
    view->close();
  }

  void failuresAreReportedAndKeepTheText() {
    answerNextMessageBox(QMessageBox::Ok);
    QCOMPARE(ContentView::openDocument(m_dir.filePath(QStringLiteral("missing.txt"))), nullptr);

    QString error;
    BarDocument::read(m_dir.path(), &error);
    QVERIFY(!error.isEmpty());
    QVERIFY(
        !BarDocument{QStringLiteral("x")}.write(m_dir.filePath(QStringLiteral("no/such/dir.txt")), &error));
    QVERIFY(error.contains(QStringLiteral("保存できません")));

    ContentView *view = ContentView::newDocument();
    type(view, QStringLiteral("unsaved"));
    answerNextMessageBox(QMessageBox::Ok);
    QVERIFY(!view->saveTo(m_dir.filePath(QStringLiteral("no/such/dir.txt"))));
    QVERIFY(view->isWindowModified());
    QCOMPARE(view->text(), QStringLiteral("unsaved"));
    // Closing with unsaved changes asks; Cancel keeps the window.
    answerNextMessageBox(QMessageBox::Cancel);
    QVERIFY(!view->close());
    answerNextMessageBox(QMessageBox::Discard);
    QVERIFY(view->close());
  }
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
