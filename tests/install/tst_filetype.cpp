// The KIB book file type as the desktop sees it: the shared-mime-info file of the package, compiled by
// update-mime-database together with the system's own types (as installing the package does) and read
// by Qt's MIME database the way file managers read it, tells books from other files by name and, for
// ".xml", by content alone. GLib's reading (gio) is checked too when it is installed.
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class FileTypeTest : public QObject {
    Q_OBJECT
    QTemporaryDir data_;
    QTemporaryDir files_;

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = files_.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
        f.write(bytes);
        return path;
    }

  private slots:
    void initTestCase() {
        QVERIFY(data_.isValid() && files_.isValid());
        const QString packages = data_.filePath(QStringLiteral("mime/packages/"));
        QVERIFY(QDir().mkpath(packages));
        QVERIFY(QFile::copy(QStringLiteral(TABRIX_MIME_FILE), packages + QStringLiteral("tabrix.xml")));
        const QString system = QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml");
        if (!QFile::exists(system)) QSKIP("shared-mime-info is not installed");
        QVERIFY(QFile::copy(system, packages + QStringLiteral("freedesktop.org.xml")));
        QProcess update;
        update.start(QStringLiteral("update-mime-database"), {data_.filePath(QStringLiteral("mime"))});
        QVERIFY2(update.waitForFinished(120000) && update.exitCode() == 0,
                 update.readAllStandardError().constData());
        QVERIFY(QFile::exists(data_.filePath(QStringLiteral("mime/mime.cache"))));
        // This folder alone, as /usr/share is on a desktop with the package installed.
        qputenv("XDG_DATA_DIRS", data_.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data_.filePath(QStringLiteral("nothing")).toLocal8Bit());
    }

    void typeOfAFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("type");
        const QByteArray book =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kib version=\"5.6.3\">\n<config>"
            "</config>\n<libro></libro>\n</kib>\n";
        const QByteArray svg =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n";
        QTest::newRow(".kibe") << "book.kibe" << book << "application/x-kib";
        QTest::newRow(".kib") << "book.kib" << book << "application/x-kib";
        QTest::newRow(".kibe, any content")
            << "odd.kibe" << QByteArray("not a book at all\n") << "application/x-kib";
        QTest::newRow("KIBE in capitals") << "BOOK.KIBE" << book << "application/x-kib";
        QTest::newRow(".xml, root kib") << "book.xml" << book << "application/x-kib";
        QTest::newRow(".xml, root kib, no declaration")
            << "bare.xml" << QByteArray("<kib>\n<config/>\n</kib>\n") << "application/x-kib";
        QTest::newRow(".xml, another root")
            << "notes.xml" << QByteArray("<?xml version=\"1.0\"?>\n<notes>kib books</notes>\n")
            << "application/xml";
        QTest::newRow(".xml, no declaration") << "plain.xml" << QByteArray("<notes/>\n") << "application/xml";
        // Other XML types keep their own names and contents.
        QTest::newRow(".svg") << "picture.svg" << svg << "image/svg+xml";
        QTest::newRow(".xml holding svg") << "picture.xml" << svg << "application/xml";
    }

    void typeOfAFile() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, type);
        const QString file = write(name, content);
        QCOMPARE(QMimeDatabase().mimeTypeForFile(file).name(), type);
        // GNOME-like desktops ask GLib, whose reading of the same files differs from Qt's in places.
        if (QStandardPaths::findExecutable(QStringLiteral("gio")).isEmpty()) return;
        QProcess gio;
        gio.start(QStringLiteral("gio"), {QStringLiteral("info"), QStringLiteral("-a"),
                                          QStringLiteral("standard::content-type"), file});
        QVERIFY(gio.waitForFinished(30000) && gio.exitCode() == 0);
        const QString out = QString::fromUtf8(gio.readAllStandardOutput());
        QVERIFY2(out.contains(QStringLiteral("standard::content-type: ") + type + QLatin1Char('\n')),
                 qPrintable(out));
    }

    void theSampleBookIsABook() {
        QFile sample(QStringLiteral(TABRIX_DATA "/samples/animals/animals.kibe"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        const QByteArray bytes = sample.readAll();
        QMimeDatabase db;
        QCOMPARE(db.mimeTypeForFile(write(QStringLiteral("animals.kibe"), bytes)).name(),
                 QStringLiteral("application/x-kib"));
        QCOMPARE(db.mimeTypeForFile(write(QStringLiteral("animals.xml"), bytes)).name(),
                 QStringLiteral("application/x-kib"));
        const QMimeType kib = db.mimeTypeForName(QStringLiteral("application/x-kib"));
        QVERIFY(kib.inherits(QStringLiteral("application/xml")));
        QCOMPARE(kib.iconName(), QStringLiteral("application-x-kib"));
        QCOMPARE(kib.comment(), QStringLiteral("KIB interactive book"));
    }
};

QTEST_GUILESS_MAIN(FileTypeTest)
#include "tst_filetype.moc"
