// Feeds arbitrary bytes to the editor's level reader, as any file the
// designer opens from data/levels/ could hold, and checks that the level it
// makes saves in the canonical form and reads back unchanged. Reading and
// writing files needs no QApplication.
#include "FuzzCheck.h"
#include "MemoryFile.h"
#include "TLevelData.h"

#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// The round trip goes through a real file, since the writer replaces its
// target through a temporary file beside it and syncs it to disk. The folder
// is the process's own, under TMPDIR (fuzz/run.sh points that at a RAM disk
// when there is one), and is removed when the run ends.
QString SavedPath()
{
    static const QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    return folder.filePath(QStringLiteral("roundtrip.txt"));
}

bool SameLevel(const TLevelData& a, const TLevelData& b)
{
    for (int column = 0; column < LevelColumns; ++column)
        for (int row = 0; row < LevelRows; ++row)
            if (a.Cells[column][row].Brick != b.Cells[column][row].Brick ||
                a.Cells[column][row].PowerUp != b.Cells[column][row].PowerUp)
                return false;
    return a.Name == b.Name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MemoryFile file;
    file.Fill(data, size);

    TLevelData level;
    LoadLevelFile(QString::fromStdString(file.Path()), level);
    FUZZ_CHECK(level.Valid && !level.Modified);
    for (const auto& column : level.Cells) {
        for (const TLevelCell& cell : column) {
            FUZZ_CHECK(cell.Brick <= FixedBrickKind);
            FUZZ_CHECK(cell.PowerUp <= Wall);
        }
    }
    FUZZ_CHECK(level.Name.find('\n') == std::string::npos);

    FUZZ_CHECK(SaveLevelFile(SavedPath(), level));
    TLevelData reread;
    LoadLevelFile(SavedPath(), reread);
    FUZZ_CHECK(SameLevel(level, reread));
    return 0;
}
