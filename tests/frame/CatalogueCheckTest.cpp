// The check of a catalogue's bytes before the toolkit reads them, on small
// catalogues written here in either byte order, and on the ones the build
// compiles.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TestFolder.h"
#include "frame/CatalogueCheck.h"

namespace velkor {
namespace {

// A catalogue as msgfmt lays one out: the header, the originals' table, the
// translations' table, the hash table, then each original and its
// translation with their NULs, the last string's NUL the file's last byte.
class Catalogue {
public:
    static constexpr std::uint32_t kOriginals = 28;

    explicit Catalogue(bool bigEndian, std::uint32_t hashSize = 3) : bigEndian_(bigEndian) {
        const std::vector<std::pair<std::string, std::string>> entries = {
            {"", "Content-Type: text/plain; charset=UTF-8\n"}, {"Refresh", "Suchen"}, {"Write", "Schreiben"}};
        const auto count = static_cast<std::uint32_t>(entries.size());
        bytes_.assign(kOriginals + 16 * count + 4 * hashSize, '\0');
        SetWord(0, 0x950412de);
        SetWord(8, count);
        SetWord(12, kOriginals);
        SetWord(16, Translations());
        SetWord(20, hashSize);
        SetWord(24, kOriginals + 16 * count);
        for (std::uint32_t i = 0; i < count; ++i) {
            for (const auto& [table, text] : {std::pair{kOriginals, entries[i].first}, std::pair{Translations(), entries[i].second}}) {
                SetWord(table + 8 * i, static_cast<std::uint32_t>(text.size()));
                SetWord(table + 8 * i + 4, Size());
                bytes_ += text;
                bytes_ += '\0';
            }
        }
    }

    void SetWord(std::uint32_t at, std::uint32_t word) {
        for (std::uint32_t i = 0; i < 4; ++i) bytes_.at(at + (bigEndian_ ? 3 - i : i)) = static_cast<char>(word >> (8 * i));
    }
    std::uint32_t Translations() const { return kOriginals + 8 * 3; }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes_.size()); }
    std::string& Bytes() { return bytes_; }

private:
    bool bigEndian_;
    std::string bytes_;
};

TEST(CatalogueCheckTest, ASoundCatalogueHoldsTogetherInEitherByteOrder) {
    for (const bool bigEndian : {false, true}) {
        SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
        EXPECT_TRUE(CatalogueHoldsTogether(Catalogue(bigEndian).Bytes()));
        EXPECT_TRUE(CatalogueHoldsTogether(Catalogue(bigEndian, 0).Bytes()));  // without a hash table
    }
}

TEST(CatalogueCheckTest, TheCataloguesTheBuildCompilesHoldTogether) {
    for (const char* language : {"de", "fr"}) {
        const std::string bytes =
            ReadWholeFile((std::filesystem::path(VELKOR_CATALOGUES) / language / "LC_MESSAGES" / "velkor.mo").u8string());
        ASSERT_FALSE(bytes.empty()) << language;
        EXPECT_TRUE(CatalogueHoldsTogether(bytes)) << language;
    }
}

// Every string's NUL is checked, the last one too: no length the file may
// be cut to holds together.
TEST(CatalogueCheckTest, ACatalogueCutAnywhereDoesNotHoldTogether) {
    for (const bool bigEndian : {false, true}) {
        Catalogue catalogue(bigEndian);
        const std::string whole = catalogue.Bytes();
        for (std::size_t length = 0; length < whole.size(); ++length)
            EXPECT_FALSE(CatalogueHoldsTogether(std::string_view(whole).substr(0, length))) << length << (bigEndian ? " big" : " little");
    }
}

TEST(CatalogueCheckTest, AGarbledFieldIsFound) {
    struct Case {
        const char* name;
        std::function<void(Catalogue&)> change;
        bool holds;
    };
    const Case kCases[] = {
        {"another magic number", [](Catalogue& c) { c.SetWord(0, 0x950412df); }, false},
        {"revision 0.1", [](Catalogue& c) { c.SetWord(4, 1); }, true},
        {"revision 1, which adds strings the toolkit does not read", [](Catalogue& c) { c.SetWord(4, 0x10000); }, true},
        {"revision 2", [](Catalogue& c) { c.SetWord(4, 0x20000); }, false},
        {"no strings", [](Catalogue& c) { c.SetWord(8, 0); }, false},
        {"fewer strings than the tables hold", [](Catalogue& c) { c.SetWord(8, 2); }, true},
        {"more strings than the tables hold", [](Catalogue& c) { c.SetWord(8, 4); }, false},
        {"a count whose tables pass 4 GiB", [](Catalogue& c) { c.SetWord(8, 0x20000001); }, false},
        {"originals' table past the end", [](Catalogue& c) { c.SetWord(12, c.Size()); }, false},
        {"originals' table ending past the end", [](Catalogue& c) { c.SetWord(12, c.Size() - 20); }, false},
        {"originals' table near 4 GiB", [](Catalogue& c) { c.SetWord(12, 0xfffffff8); }, false},
        {"translations' table ending past the end", [](Catalogue& c) { c.SetWord(16, c.Size() - 20); }, false},
        {"hash table past the end", [](Catalogue& c) { c.SetWord(24, c.Size()); }, false},
        {"hash table ending past the end", [](Catalogue& c) { c.SetWord(20, c.Size() / 4); }, false},
        {"hash table whose size in bytes passes 4 GiB", [](Catalogue& c) { c.SetWord(20, 0x40000001); }, false},
        {"no hash table, its offset anywhere", [](Catalogue& c) { c.SetWord(20, 0); c.SetWord(24, 0xffffffff); }, true},
        {"an original past the end", [](Catalogue& c) { c.SetWord(Catalogue::kOriginals + 20, c.Size()); }, false},
        {"an original longer than the file", [](Catalogue& c) { c.SetWord(Catalogue::kOriginals + 16, c.Size()); }, false},
        {"an original's length past its NUL, up to the next string",
         [](Catalogue& c) { c.SetWord(Catalogue::kOriginals + 8, 8); }, false},
        {"a translation whose end passes 4 GiB", [](Catalogue& c) { c.SetWord(c.Translations() + 8, 0xffffffff); }, false},
        {"a translation whose end wraps round to 0",
         [](Catalogue& c) { c.SetWord(c.Translations() + 12, 0x80000000); c.SetWord(c.Translations() + 8, 0x80000000); }, false},
        {"a translation without its NUL", [](Catalogue& c) { c.Bytes().back() = 'x'; }, false},
    };
    for (const bool bigEndian : {false, true}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (bigEndian ? ", big-endian" : ", little-endian"));
            Catalogue catalogue(bigEndian);
            c.change(catalogue);
            EXPECT_EQ(CatalogueHoldsTogether(catalogue.Bytes()), c.holds);
        }
    }
}

}  // namespace
}  // namespace velkor
