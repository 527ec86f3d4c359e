// The company logo window over its model and Qt's decoders: caption and size, the preview of a
// real picture, the warning for files that do not decode (the window stays open), and what OK
// and Cancel answer.
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/setup/TCLG.h"
#include "core/state/ProjectState.h"
#include "desktop/setup/ImagePictureBox.h"
#include "desktop/setup/TCLGView.h"
#include "render/MetafileDecoder.h"
#include "support/FakePlatform.h"

using namespace fvx;

// The tests stack three objects: an ImagePictureBox that decodes, a TCLG model that uses it, and a
// TCLGView over both. Built in that order as locals, they are destroyed in reverse, so the view
// goes before what it refers to. Files are made in a temporary folder that lives as long as the
// test object, and the answer of the file dialog is queued in the fake before the button that asks
// for it is clicked.
class TCLGViewTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder;
  test::FakePlatform fake;
  ProjectState state;

  // Writes 400 x 160 pixels, the same shape as the 250 x 100 box: both sides shrink by 0.625, so a
  // preview that keeps the proportions fills the box exactly. The format is passed separately from
  // the name, which lets a row store PNG data under another extension. A failed write aborts the
  // run, as it would otherwise look like a decoding failure.
  QString Picture(const QString& name, const char* format) {
    QImage image(400, 160, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    const QString path = folder.filePath(name);
    if (!image.save(path, format)) qFatal("cannot write %s", qPrintable(path));
    return path;
  }
  QString Junk(const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    // The count written is compared as well, since a half-written file would be a different kind
    // of damage. For empty bytes 0 equals 0, and an empty file remains.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
      qFatal("cannot write %s", qPrintable(path));
    return path;
  }
  // A label without a picture returns a null pixmap, so this answers whether a preview stands in
  // the box.
  static bool Shows(const TCLGView& view) {
    const auto* box = view.findChild<QLabel*>(QStringLiteral("LG1"));
    return !box->pixmap().isNull();
  }
  static void Click(const TCLGView& view, const char* name) {
    QTest::mouseClick(view.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
  }

 private slots:
  void init() {
    fake.dialogs.messages.clear();
    state = ProjectState{};
  }

  void showsTheLogoWithItsCaption() {
    state.LogoFileName = Picture(QStringLiteral("shown.png"), "PNG").toStdString();
    ImagePictureBox picture;
    TCLG model(state, fake.platform, picture);
    TCLGView view(model, picture);
    view.show();
    QCOMPARE(view.windowTitle(), QStringLiteral("Company Logo, Size 250 x 100 pixels"));
    QCOMPARE(view.size(), QSize(357, 167));
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("LG1"))->size(), QSize(250, 100));
    // Without this hint the title bar offers no close button, which leaves the dialog's own
    // buttons and keys to decide between accepting and restoring.
    QVERIFY(!(view.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(Shows(view));
    QCOMPARE(view.findChild<QLabel*>(QStringLiteral("LG1"))->pixmap().size(), QSize(250, 100));
    QVERIFY(state.LogoLoaded);
  }

  // Qt Test calls the data function once before the rows run, so the files written while the table
  // is built are all there for the test, and init() does not touch them.
  void selectingAFileAnswersAsItDecodes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("decodes");
    QTest::newRow("PNG") << Picture(QStringLiteral("logo.png"), "PNG") << true;
    QTest::newRow("JPEG, upper-case extension") << Picture(QStringLiteral("logo.JPG"), "JPEG") << true;
    QTest::newRow("JPEG as .jpeg") << Picture(QStringLiteral("logo.jpeg"), "JPEG") << true;
    // Qt writes no GIF and no metafile, so these are fixtures.
    QTest::newRow("GIF") << QStringLiteral(FERRAVIX_TEST_DATA "/setup/logo.gif") << true;
    QTest::newRow("BMP") << Picture(QStringLiteral("logo.bmp"), "BMP") << true;
    QTest::newRow("ICO") << Picture(QStringLiteral("logo.ico"), "ICO") << true;
    // The length is given because the bytes are binary: 8 of signature, 7 of "rubbish" and the
    // closing zero make 16. The file starts like a PNG and fails only further in.
    QTest::newRow("damaged PNG") << Junk(QStringLiteral("broken.png"), QByteArray("\x89PNG\r\n\x1a\nrubbish", 16))
                                 << false;
    QTest::newRow("empty file") << Junk(QStringLiteral("empty.gif"), QByteArray()) << false;
    // The content is a valid PNG, so this row shows that the extension takes part in the decision;
    // the last row does the same with PNG data under a metafile's extension.
    QTest::newRow("unknown extension") << Picture(QStringLiteral("logo.tif"), "PNG") << false;
    QTest::newRow("enhanced metafile") << QStringLiteral(FERRAVIX_TEST_DATA "/setup/logo.emf") << true;
    QTest::newRow("Windows metafile") << QStringLiteral(FERRAVIX_TEST_DATA "/setup/logo.wmf") << true;
    QTest::newRow("damaged enhanced metafile") << Junk(QStringLiteral("broken.emf"), QByteArray(64, '\x01')) << false;
    QTest::newRow("damaged Windows metafile") << Junk(QStringLiteral("broken.wmf"), QByteArray(64, '\0')) << false;
    QTest::newRow("PNG named as a metafile") << Picture(QStringLiteral("picture.wmf"), "PNG") << false;
  }
  void selectingAFileAnswersAsItDecodes() {
    QFETCH(QString, file);
    QFETCH(bool, decodes);
    // An old name that differs from the chosen file lets the last comparison show that the choice
    // replaced it.
    state.LogoFileName = "/nowhere/old.png";
    ImagePictureBox picture;
    TCLG model(state, fake.platform, picture);
    TCLGView view(model, picture);
    view.show();
    // The click below runs the file dialog before it returns, so the answer has to be waiting
    // already.
    fake.dialogs.openFileAnswers.push_back(file.toStdString());
    Click(view, "SpeedButton3");
    QCOMPARE(Shows(view), decodes);
    QCOMPARE(fake.dialogs.messages.size(), decodes ? std::size_t{0} : std::size_t{1});
    if (!decodes) {
      QCOMPARE(QString::fromStdString(fake.dialogs.messages[0].text),
               QStringLiteral("Invalid graphic format, company logo not loaded !"));
    }
    QVERIFY(view.isVisible());
    Click(view, "SpeedButton1");
    QVERIFY(!view.isVisible());
    // OK closes the window even after a refused file. The name chosen is then kept, and
    // LogoAccepted alone tells whether it can be used.
    QCOMPARE(state.LogoAccepted, decodes);
    QCOMPARE(QString::fromStdString(state.LogoFileName), file);
  }

  // Each fixture is a black rectangle on white, inset 10 units from a 250 x 100 frame.
  void metafilesAreDrawn_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("enhanced") << QStringLiteral(FERRAVIX_TEST_DATA "/setup/logo.emf");
    QTest::newRow("Windows") << QStringLiteral(FERRAVIX_TEST_DATA "/setup/logo.wmf");
  }
  void metafilesAreDrawn() {
    QFETCH(QString, file);
    ImagePictureBox picture;
    QVERIFY(picture.LoadFromFile(file.toStdString()));
    const QImage& image = picture.Picture();
    QVERIFY(!image.isNull());
    // The centre lies inside the black rectangle and pixel (1, 1) in the 10-unit margin, so a
    // blank image of either colour fails one of the two checks.
    QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(1, 1)), QColor(Qt::white));
  }

  // Cut or scrambled metafiles must come back as "not a picture", never bring the program down.
  void damagedMetafilesAreRefusedSafely() {
    const struct {
      const char* file;
      MetafileKind kind;
    } fixtures[] = {{FERRAVIX_TEST_DATA "/setup/logo.emf", MetafileKind::Enhanced},
                    {FERRAVIX_TEST_DATA "/setup/logo.wmf", MetafileKind::Windows}};
    for (const auto& fixture : fixtures) {
      QFile file(QString::fromLatin1(fixture.file));
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray whole = file.readAll();
      // The results are ignored on purpose: surviving the calls is the test. The lengths run from
      // 0 to one byte short of the whole file.
      for (int length = 0; length < whole.size(); ++length) DecodeMetafile(whole.left(length), fixture.kind);
      for (int at = 0; at < whole.size(); ++at) {
        QByteArray scrambled = whole;
        // XOR with a value other than zero always changes the byte, and the fresh copy on each
        // turn keeps the damage to one byte at a time.
        scrambled[at] = static_cast<char>(scrambled[at] ^ 0xA5);
        DecodeMetafile(scrambled, fixture.kind);
      }
    }
  }

  void cancelAndEscapeRestoreTheName_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
  }
  void cancelAndEscapeRestoreTheName() {
    QFETCH(bool, escape);
    state.LogoFileName = "/nowhere/old.png";
    ImagePictureBox picture;
    TCLG model(state, fake.platform, picture);
    TCLGView view(model, picture);
    view.show();
    fake.dialogs.openFileAnswers.push_back(Picture(QStringLiteral("new.png"), "PNG").toStdString());
    Click(view, "SpeedButton3");
    // Escape is sent to the dialog and not to a button, so it takes its own way to the same
    // result: the name from before the choice is back.
    if (escape) {
      QTest::keyClick(&view, Qt::Key_Escape);
    } else {
      Click(view, "SpeedButton2");
    }
    QVERIFY(!view.isVisible());
    QCOMPARE(state.LogoFileName, std::string("/nowhere/old.png"));
    QVERIFY(!state.LogoAccepted);
  }
};

QTEST_MAIN(TCLGViewTest)
#include "TCLGViewTest.moc"
