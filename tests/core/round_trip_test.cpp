// Books written, read and written again must come out byte for byte the same, and read back into
// the same book.
#include "BookGenerator.h"
#include "book/BookReader.h"
#include "book/BookWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace tabrix;
namespace fs = std::filesystem;

namespace {

class RoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("tabrix-roundtrip-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

std::string firstDifference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const size_t lineStart = a.rfind('\n', i == 0 ? 0 : i - 1);
    const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    return "first written:  " + a.substr(from, a.find('\n', i) - from) + "\nwritten again:  " +
           b.substr(from, b.find('\n', i) - from);
}

} // namespace

TEST_F(RoundTrip, RandomBooksWriteReadWriteToTheSameBytes) {
    const int books = std::getenv("TABRIX_ROUNDTRIP_BOOKS") ? std::atoi(std::getenv("TABRIX_ROUNDTRIP_BOOKS")) : 3000;
    for (int seed = 1; seed <= books; ++seed) {
        auto original = tabrix::testing::randomBook(seed);
        // The reader keeps a "$" resources folder only when it exists.
        original->settings.recursos = dir_.string() + "/";
        const std::string first = bookFileText(*original);
        // Written plainly: the safe save's flush to disk would make this loop slow to no purpose.
        std::ofstream(path("a.kibe"), std::ios::binary) << first;

        auto reread = std::make_unique<Book>();
        const ReadResult r = cargar(*reread, path("a.kibe"));
        ASSERT_TRUE(r.ok) << "seed " << seed << ": " << r.detail;
        // The interface language is the saving program's, never read from the file.
        reread->settings.idioma = original->settings.idioma;
        const std::string second = bookFileText(*reread);
        ASSERT_EQ(first, second) << "seed " << seed << "\n" << firstDifference(first, second);
        EXPECT_EQ(reread->PageCount, original->PageCount);
    }
}
