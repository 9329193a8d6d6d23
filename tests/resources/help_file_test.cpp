// Help.chm beside Calculator.exe is a compiled help file: an ITSF header, an ITSP directory
// whose listing chunks (PMGL) name every page, and a #SYSTEM file whose default topic is
// index.htm, the page the programs open.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t Le32(const Bytes& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint64_t Le64(const Bytes& b, size_t at) { return Le32(b, at) | uint64_t{Le32(b, at + 4)} << 32; }

// The directory's variable-length integers: 7 bits a byte, most significant first, the top bit
// set on every byte but the last.
uint64_t EncInt(const Bytes& b, size_t* at) {
  uint64_t value = 0;
  uint8_t byte = 0;
  do {
    byte = b.at((*at)++);
    value = value << 7 | (byte & 0x7f);
  } while (byte & 0x80);
  return value;
}

struct ChmEntry {
  uint64_t section;
  uint64_t offset;
  uint64_t length;
};

struct ChmDirectory {
  std::string error;
  uint64_t contentOffset = 0;  // where the files of section 0 (stored uncompressed) begin
  std::map<std::string, ChmEntry> entries;
};

ChmDirectory ReadDirectory(const Bytes& file) {
  ChmDirectory out;
  if (file.size() < 0x60 || std::memcmp(file.data(), "ITSF", 4) != 0) {
    out.error = "no ITSF header";
    return out;
  }
  const uint64_t directory = Le64(file, 0x48);
  out.contentOffset = Le64(file, 0x58);
  const uint64_t directoryLength = Le64(file, 0x50);
  if (directory + directoryLength > file.size() || directoryLength < 0x54 ||
      std::memcmp(&file[directory], "ITSP", 4) != 0) {
    out.error = "no ITSP directory";
    return out;
  }
  const uint32_t headerLength = Le32(file, directory + 0x08);
  const uint32_t chunkSize = Le32(file, directory + 0x10);
  const uint32_t chunks = Le32(file, directory + 0x2c);
  for (uint32_t c = 0; c < chunks; ++c) {
    const size_t chunk = directory + headerLength + size_t{c} * chunkSize;
    if (chunk + chunkSize > file.size()) {
      out.error = "directory chunk past the end";
      return out;
    }
    if (std::memcmp(&file[chunk], "PMGL", 4) != 0) continue;  // index chunks (PMGI)
    const size_t end = chunk + chunkSize - Le32(file, chunk + 4);
    size_t at = chunk + 20;
    while (at < end) {
      const uint64_t length = EncInt(file, &at);
      std::string name(file.begin() + at, file.begin() + at + length);
      at += length;
      ChmEntry entry;
      entry.section = EncInt(file, &at);
      entry.offset = EncInt(file, &at);
      entry.length = EncInt(file, &at);
      out.entries[name] = entry;
    }
  }
  return out;
}

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(HelpFile, IsACompiledHelpFileWithEveryPage) {
  const Bytes file = ReadFile(HELP_FILE);
  ASSERT_FALSE(file.empty()) << HELP_FILE;
  const ChmDirectory directory = ReadDirectory(file);
  ASSERT_EQ(directory.error, "");
  for (const char* page : {"/index.htm", "/calculator.htm", "/expressions.htm", "/complex.htm",
                           "/functions.htm", "/variables.htm", "/angles.htm", "/graphing.htm",
                           "/matrix.htm", "/install.htm", "/console.htm", "/help.css",
                           "/Help.hhc", "/Help.hhk"}) {
    ASSERT_EQ(directory.entries.count(page), 1u) << page;
    EXPECT_GT(directory.entries.at(page).length, 200u) << page;
  }
}

TEST(HelpFile, OpensOnIndexHtm) {
  // #SYSTEM, stored uncompressed: a version, then records of a 16-bit code, a 16-bit length
  // and the data; code 2 is the default topic.
  const Bytes file = ReadFile(HELP_FILE);
  const ChmDirectory directory = ReadDirectory(file);
  ASSERT_EQ(directory.error, "");
  ASSERT_EQ(directory.entries.count("/#SYSTEM"), 1u);
  const ChmEntry system = directory.entries.at("/#SYSTEM");
  ASSERT_EQ(system.section, 0u);
  const size_t begin = directory.contentOffset + system.offset;
  const size_t end = begin + system.length;
  ASSERT_LE(end, file.size());
  std::string topic;
  for (size_t at = begin + 4; at + 4 <= end;) {
    const uint16_t code = static_cast<uint16_t>(file[at] | file[at + 1] << 8);
    const uint16_t length = static_cast<uint16_t>(file[at + 2] | file[at + 3] << 8);
    if (code == 2) topic = std::string(reinterpret_cast<const char*>(&file[at + 4]));
    at += 4 + length;
  }
  EXPECT_EQ(topic, "index.htm");
}

TEST(HelpFile, ReaderRejectsWhatIsNoHelpFile) {
  EXPECT_EQ(ReadDirectory(Bytes(200, 'x')).error, "no ITSF header");
  Bytes truncated = ReadFile(HELP_FILE);
  truncated.resize(0x70);
  EXPECT_NE(ReadDirectory(truncated).error, "");
}

}  // namespace
