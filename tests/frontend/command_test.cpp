// Command against real child processes: output of both channels, the three
// failures with their exact texts, cancellation, and characters split across
// reads; and the UTF-8 stream that keeps such characters whole.
#include "Command.h"

#include <QSignalSpy>
#include <QTest>

#include "Utf8Stream.h"

namespace {

// Runs short shell scripts through Command and compares what its signals deliver with the exact
// text expected. Tests that need only the end result go through run, which starts a script, waits
// for success or failure and folds either into one Outcome. Tests that send input, start another
// program or watch single pieces hold their own Command and spies. The last two tests start no
// process and feed byte pieces straight to Utf8Stream.
struct Outcome {
  bool succeeded = false;
  QString text;  // the output, or the error's description
};

const QString shell = QStringLiteral("/bin/sh");

// Runs `script` with sh, calling `whileRunning` once the command has started.
Outcome run(const QString &script, const std::function<void(Command &)> &whileRunning = nullptr) {
  Command command;
  // Both spies are attached before execute, so a signal emitted during that call is recorded too.
  QSignalSpy succeeded(&command, &Command::succeeded);
  QSignalSpy failed(&command, &Command::failed);
  command.execute(shell, {QStringLiteral("-c"), script});
  // The callback may run the event loop itself. If the command ends meanwhile, the spies keep the
  // signal and the wait below returns at once.
  if (whileRunning) whileRunning(command);
  // Outcome stays empty when neither arrives, which every caller's check catches.
  const bool ended = QTest::qWaitFor([&] { return !succeeded.isEmpty() || !failed.isEmpty(); }, 20000);
  Q_UNUSED(ended);
  Outcome outcome;
  if (!succeeded.isEmpty()) {
    outcome.succeeded = true;
    outcome.text = succeeded.first().first().toString();
  } else if (!failed.isEmpty()) {
    outcome.text = failed.first().first().value<CommandError>().errorDescription();
  }
  return outcome;
}

}  // namespace

class CommandTest : public QObject {
  Q_OBJECT

 private slots:
  void bothChannelsArriveInOrder() {
    // One script writes to stdout, stderr and stdout again, so the expected text comes out only if
    // both channels keep their common order.
    const Outcome outcome = run(QStringLiteral("printf 'out\\n'; printf 'err\\n' >&2; printf 'more\\n'"));
    QVERIFY(outcome.succeeded);
    QCOMPARE(outcome.text, QStringLiteral("out\nerr\nmore\n"));
  }

  // A child started before its input is known gets one line, then the end of its input.
  void waitingChildGetsOneLineThenTheEnd() {
    Command command;
    QSignalSpy succeeded(&command, &Command::succeeded);
    command.executeWaiting(
        shell,
        {QStringLiteral("-c"), QStringLiteral("echo ready; read line; echo \"got $line\"; "
                                              "if read more; then echo more; else echo end; fi")},
        QString(), QProcessEnvironment::systemEnvironment());
    QTRY_VERIFY(command.output().contains(QStringLiteral("ready")));
    QVERIFY(command.isRunning());
    // The child's second read must meet the end of input to print "end". Were its input left open,
    // it would block there and the wait below would time out.
    command.sendLine(QStringLiteral("漢文 a"));
    QVERIFY(succeeded.wait(20000));
    QCOMPARE(command.output(), QStringLiteral("ready\ngot 漢文 a\nend\n"));
    QVERIFY(!command.isRunning());
  }

  void silentChildGivesEmptyOutput() {
    const Outcome outcome = run(QStringLiteral("exit 0"));
    QVERIFY(outcome.succeeded);
    QCOMPARE(outcome.text, QString());
  }

  void nonZeroStatusGivesStatusAndOutput() {
    const Outcome outcome = run(QStringLiteral("printf '漢文\\n'; exit 2"));
    QVERIFY(!outcome.succeeded);
    QCOMPARE(outcome.text,
             QStringLiteral("コマンドの実行が正常に完了しませんでした。\n終了コード: 2\n標準出力: 漢文\n"));
  }

  void programThatCannotStart_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("named");
    QTest::newRow("missing") << QStringLiteral("/nonexistent/ribaso")
                             << QStringLiteral("/nonexistent/ribaso");
    // An empty program name is reported by a placeholder, which is why the expected name has its
    // own column.
    QTest::newRow("empty") << QString() << QStringLiteral("（指定なし）");
    QTest::newRow("directory") << QStringLiteral("/tmp") << QStringLiteral("/tmp");
  }

  void programThatCannotStart() {
    QFETCH(QString, program);
    QFETCH(QString, named);
    Command command;
    QSignalSpy failed(&command, &Command::failed);
    QSignalSpy succeeded(&command, &Command::succeeded);
    command.execute(program, {});
    // The failure may already have arrived during execute. Waiting alone would then look for a
    // second signal and time out, so the count is checked first.
    QVERIFY(failed.count() == 1 || failed.wait(5000));
    QCOMPARE(failed.first().first().value<CommandError>().errorDescription(),
             QStringLiteral("コマンドの実行時にエラーが発生しました\nプログラム: ") + named +
                 QStringLiteral("（見つからないか、実行できません）"));
    QCOMPARE(succeeded.count(), 0);
  }

  void cancelStopsTheChildAndKeepsItsOutput() {
    QElapsedTimer clock;
    clock.start();
    // With exec, sleep takes the shell's place, so the process that is cancelled is the sleeping
    // one itself.
    const Outcome outcome = run(QStringLiteral("printf 'started\\n'; exec sleep 30"), [](Command &command) {
      QSignalSpy received(&command, &Command::received);
      // Waiting for the first output before cancelling makes sure "started" is there to be kept. A
      // failed check leaves only this lambda, and run still waits for an end.
      QVERIFY(received.wait(5000));
      command.cancel();
    });
    QVERIFY(!outcome.succeeded);
    QCOMPARE(outcome.text, QStringLiteral("処理をキャンセルしました。\n標準出力: started\n"));
    // Ten seconds is less than both the 30 of the sleep and the 20 that run waits, so sitting out
    // either one fails here.
    QVERIFY(clock.elapsed() < 10000);
  }

  void childThatIgnoresTerminationIsKilled() {
    const Outcome outcome =
        run(QStringLiteral("trap '' TERM; printf 'stubborn\\n'; while :; do sleep 1; done"),
            [](Command &command) {
              QSignalSpy received(&command, &Command::received);
              QVERIFY(received.wait(5000));
              command.cancel();
            });
    // The loop never ends by itself and ignores TERM. If the child were not killed, run would give
    // up after 20 seconds with an empty text, and this comparison would fail.
    QCOMPARE(outcome.text, QStringLiteral("処理をキャンセルしました。\n標準出力: stubborn\n"));
  }

  void characterSplitAcrossWritesArrivesWhole() {
    Command command;
    QStringList pieces;
    connect(&command, &Command::received, this, [&](const QString &text) { pieces.append(text); });
    QSignalSpy succeeded(&command, &Command::succeeded);
    // あ is E3 81 82; the pause makes the two writes two reads.
    command.execute(
        shell, {QStringLiteral("-c"), QStringLiteral("printf 'x\\343\\201'; sleep 0.3; printf '\\202y'")});
    QVERIFY(succeeded.wait(10000));
    QCOMPARE(succeeded.first().first().toString(), QStringLiteral("xあy"));
    // At least two pieces show that the output really came in separate reads, so the character was
    // put together across them.
    QVERIFY(pieces.size() >= 2);
    QVERIFY(!pieces.join(QString()).contains(QChar::ReplacementCharacter));
  }

  void invalidBytesBecomeReplacementCharacters() {
    const Outcome outcome = run(QStringLiteral("printf 'a\\377b\\343\\201'"));
    QVERIFY(outcome.succeeded);
    // Qt replaces each byte of a cut-off sequence.
    QCOMPARE(outcome.text, QStringLiteral("a\uFFFDb\uFFFD\uFFFD"));
  }

  void streamKeepsEveryCharacterAtEverySplit() {
    const QByteArray bytes = QStringLiteral("aé漢𠀋z").toUtf8();
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
      // Starting at the first cut allows empty pieces as well. With cuts at 4 and 7 of the 11
      // bytes, 漢 and 𠀋 are each split after their first byte.
      for (qsizetype second = cut; second <= bytes.size(); ++second) {
        Utf8Stream stream;
        QString text = stream.feed(bytes.left(cut));
        text += stream.feed(bytes.mid(cut, second - cut));
        text += stream.feed(bytes.mid(second));
        text += stream.finish();
        QCOMPARE(text, QStringLiteral("aé漢𠀋z"));
      }
    }
  }

  void streamReplacesOnlyWhatIsInvalid() {
    Utf8Stream stream;
    // The literal is in two parts because "\x80a" would be read as one longer hex escape.
    QCOMPARE(stream.feed(QByteArray("\x80"
                                    "a\xff",
                                    3)),
             QStringLiteral("\uFFFDa\uFFFD"));
    // Two bytes of a three-byte character are held back and give no text yet. The "b" fed next
    // cannot continue them, so each becomes U+FFFD ahead of it.
    QCOMPARE(stream.feed(QByteArray("\xe6\xbc")), QString());
    QCOMPARE(stream.feed(QByteArray("b")), QStringLiteral("\uFFFD\uFFFDb"));
    QCOMPARE(stream.feed(QByteArray("\xf0\xa0")), QString());
    // No more input can complete the four-byte character begun above, so finish gives up its two
    // held bytes.
    QCOMPARE(stream.finish(), QStringLiteral("\uFFFD\uFFFD"));
  }
};

// Signals and waits need an event loop, which this main supplies without a display.
QTEST_GUILESS_MAIN(CommandTest)
#include "command_test.moc"
