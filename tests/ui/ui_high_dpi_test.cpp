// The window at 200 % (QT_SCALE_FACTOR=2): the form keeps its proportions,
// and glyphs and icon are drawn from whole source pixels, never blurred.
// At 125 % and 150 % the icons hold only the source's own colours.
#include "window_fixture.h"

#include <QSet>
#include <QTest>

namespace {

// The glyph as drawn at the given whole scale: each source pixel a square.
QImage sourceGlyph(const QString& resource, int imageWidth)
{
    QImage strip = QImage(resource).convertToFormat(QImage::Format_ARGB32);
    return strip.copy(0, 0, imageWidth, strip.height());
}

// Where the scaled glyph's opaque pixels appear unchanged in the picture.
bool containsExactly(const QImage& picture, const QImage& glyph, QRgb transparent, int scale)
{
    const int size = glyph.width() * scale;
    for (int top = 0; top + size <= picture.height(); ++top) {
        for (int left = 0; left + size <= picture.width(); ++left) {
            bool same = true;
            for (int y = 0; y < size && same; ++y) {
                for (int x = 0; x < size && same; ++x) {
                    const QRgb source = glyph.pixel(x / scale, y / scale);
                    same = source == transparent || picture.pixel(left + x, top + y) == source;
                }
            }
            if (same)
                return true;
        }
    }
    return false;
}

QSet<QRgb> opaqueColours(const QImage& image)
{
    QSet<QRgb> colours;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) == 255)
                colours.insert(argb.pixel(x, y));
    return colours;
}

} // namespace

class HighDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void formKeepsItsProportions();
    void glyphIsDrawnFromWholePixels_data();
    void glyphIsDrawnFromWholePixels();
    void iconsHoldOnlyTheirOwnColours_data();
    void iconsHoldOnlyTheirOwnColours();
};

void HighDpiTest::formKeepsItsProportions()
{
    Window window;
    QCOMPARE(window.form.devicePixelRatio(), 2.0);
    QCOMPARE(window.form.centralWidget()->size(), QSize(612, 329));
    QCOMPARE(window.entry->geometry(), QRect(16, 32, 289, 65));
    const QImage picture = window.form.grab().toImage();
    QCOMPARE(picture.size(), window.form.size() * 2);
}

void HighDpiTest::glyphIsDrawnFromWholePixels_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("imageWidth");

    QTest::newRow("Add Character") << "Add Character" << ":/images/add_character.xpm" << 16;
    QTest::newRow("Red") << "Red" << ":/images/red.xpm" << 16;
}

void HighDpiTest::glyphIsDrawnFromWholePixels()
{
    QFETCH(QString, caption);
    QFETCH(QString, resource);
    QFETCH(int, imageWidth);

    Window window;
    const QImage glyph = sourceGlyph(resource, imageWidth);
    const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
    const QImage picture = window.button(caption)->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(containsExactly(picture, glyph, transparent, 2));
}

void HighDpiTest::iconsHoldOnlyTheirOwnColours_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void HighDpiTest::iconsHoldOnlyTheirOwnColours()
{
    QFETCH(qreal, ratio);

    Window window;
    const QPixmap icon = window.form.windowIcon().pixmap(QSize(32, 32), ratio);
    QCOMPARE(icon.size(), QSize(qRound(32 * ratio), qRound(32 * ratio)));
    const QSet<QRgb> iconColours = opaqueColours(QImage(":/images/hueloom.xpm"));
    QVERIFY(opaqueColours(icon.toImage()).subtract(iconColours).isEmpty());

    const QPixmap glyph = window.button("Add Character")->icon().pixmap(QSize(16, 16), ratio);
    QCOMPARE(glyph.size(), QSize(qRound(16 * ratio), qRound(16 * ratio)));
    const QSet<QRgb> glyphColours = opaqueColours(QImage(":/images/add_character.xpm"));
    QVERIFY(opaqueColours(glyph.toImage()).subtract(glyphColours).isEmpty());
}

// The scale is set here and not in the test's environment, since wine passes
// no QT_* variable on to a Windows program.
int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ui_high_dpi_test.moc"
