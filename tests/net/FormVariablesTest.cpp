// The multipart body, byte for byte, and the file-type table.
#include <gtest/gtest.h>

#include <regex>

#include "src/net/FileTypes.h"
#include "src/net/FormVariables.h"
#include "tests/support/RuntimeFixture.h"

namespace {
using net::Bytes;
using net::FileTypes;
using net::FormVariables;

// Copies the full byte range, so zero bytes stay in the string and the comparisons below see the
// whole body.
std::string text(const Bytes& b) { return std::string(b.begin(), b.end()); }

class FormVariablesTest : public testsupport::RuntimeFixture {};

TEST_F(FormVariablesTest, TheBoundaryIsDrawnOnceAndNamesTheContentType) {
  FormVariables f;
  // Thirty hyphens, the two characters "7m" and eleven hex digits: 30 + 2 + 11 = 43, the size
  // checked next.
  EXPECT_TRUE(std::regex_match(f.boundary(), std::regex("^-{30}7m[0-9a-f]{11}$"))) << f.boundary();
  EXPECT_EQ(f.boundary().size(), 43u);
  EXPECT_EQ(f.contentType(), "multipart/form-data; boundary=" + f.boundary());
  EXPECT_NE(FormVariables().boundary(), f.boundary());
}

TEST_F(FormVariablesTest, BodiesOfNoPartsAndOfOneTextPartAreExact) {
  FormVariables empty;
  // With no parts, the body is just the closing delimiter, the boundary between two pairs of
  // hyphens.
  EXPECT_EQ(text(empty.data()), "--" + empty.boundary() + "--\r\n");
  FormVariables f;
  f.addString("a", "b");
  const auto& B = f.boundary();
  EXPECT_EQ(text(f.data()), "--" + B + "\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nb\r\n--" + B + "--\r\n");
}

TEST_F(FormVariablesTest, AFilePartWithoutANameGetsAMadeUpOneAndItsBytesUnchanged) {
  FormVariables f;
  // A zero byte, a CR LF pair and 0xFF would show a cut at the zero, a newline conversion or a
  // text decoding.
  Bytes save = {0x0A, 0x0B, 0x00, 0x0D, 0x0A, 0xFF};
  f.addFile("file", save);
  auto body = f.data();
  const auto& B = f.boundary();
  std::string head = "--" + B + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"";
  std::string s = text(body);
  // The name is cut out right behind this head, so the test stops here if the body does not start
  // with it.
  ASSERT_EQ(s.rfind(head, 0), 0u);
  auto nameEnd = s.find('"', head.size());
  std::string name = s.substr(head.size(), nameEnd - head.size());
  EXPECT_TRUE(std::regex_match(name, std::regex("^file_[0-9]{1,10}\\.dat$"))) << name;
  // The made-up name cannot be known beforehand, so it is read from the body and put into the
  // expected text; everything around it is still compared exactly.
  std::string expected = head + name + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" +
                         std::string(save.begin(), save.end()) + "\r\n--" + B + "--\r\n";
  EXPECT_EQ(s, expected);
  // A second reading keeps the boundary and draws a new name.
  std::string again = text(f.data());
  EXPECT_NE(again.find("--" + B + "\r\n"), std::string::npos);
}

TEST_F(FormVariablesTest, AGivenFileNameAndTextFileDataAreKept) {
  FormVariables f;
  // The two bytes are one UTF-8 character and match no known type, so image/png comes from the
  // name, whose upper-case extension is accepted and kept as written.
  f.addFile("f", std::string("\xC3\xA9"), "photo.PNG");
  auto s = text(f.data());
  EXPECT_NE(s.find("name=\"f\"; filename=\"photo.PNG\"\r\nContent-Type: image/png\r\n\r\n\xC3\xA9\r\n"), std::string::npos);
  FormVariables g;
  // An empty file name counts as none. The made-up name starts with "file_" although the field is
  // called "f".
  g.addFile("f", std::string("x"), "");
  EXPECT_NE(text(g.data()).find("filename=\"file_"), std::string::npos);
}

TEST_F(FormVariablesTest, NamesThatWouldBreakTheHeadersAreRefused) {
  FormVariables f;
  // A quote would end the quoted value early, and CR or LF would end the header line. The refusal
  // comes when the part is added, not when the body is built.
  for (std::string bad : {"a\"b", "a\rb", "a\nb"}) {
    EXPECT_THROW(f.addString(bad, "x"), std::invalid_argument);
    EXPECT_THROW(f.addFile("file", Bytes{1}, bad), std::invalid_argument);
  }
}

struct TypeCase {
  Bytes bytes;
  std::optional<std::string> name;
  std::size_t offset;
  std::optional<std::string> type;
  std::string contentType;
};

TEST(FileTypesTest, TypeByTheFirstTwoBytesThenByTheName) {
  const std::string D = FileTypes::DEFAULT_CONTENT_TYPE;
  // Known leading bytes win over the name: FF D8 with "x.png" is jpg. Unknown or missing bytes
  // leave the choice to the name, where "tar.gz" is taken as a double extension. In the gif row, 7
  // and 173 written together give the same digits as 71 and 73. A type may be found and still have
  // the default content type, as with f4v, and an offset past the end finds nothing.
  std::vector<TypeCase> cases = {
      {{0xFF, 0xD8}, "x.png", 0, "jpg", "image/jpeg"},
      {{0, 0}, "photo.PNG", 0, "png", "image/png"},
      {{0, 0}, "archive.tar.gz", 0, "tar.gz", D},
      {{0, 0}, "noext", 0, std::nullopt, D},
      {{0x52, 0x61}, std::nullopt, 0, "rar", D},
      {{0x4D, 0x5A}, std::nullopt, 0, "exe", D},
      {{0x07, 0xAD}, std::nullopt, 0, "gif", "image/gif"},  // 7,173 reads as 71,73
      {{0xFF}, std::nullopt, 0, std::nullopt, D},
      {{0x00, 0xFF, 0xD8}, std::nullopt, 1, "jpg", "image/jpeg"},
      {{}, ".png", 0, "png", "image/png"},
      {{}, "a.tar.GZ", 0, "tar.gz", D},
      {{0x46, 0x57}, std::nullopt, 0, "swf", "application/x-shockwave-flash"},
      {{0x89, 0x50}, std::nullopt, 0, "png", "image/png"},
      {{0xFF, 0xFA}, std::nullopt, 0, "mp3", "audio/mpeg"},
      {{0, 0}, "clip.f4v", 0, "f4v", D},
      {{0x4D, 0x54}, std::nullopt, 5, std::nullopt, D},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.value_or("(no name)") + " offset " + std::to_string(c.offset));
    EXPECT_EQ(FileTypes::getType(c.bytes, c.name, c.offset), c.type);
    EXPECT_EQ(FileTypes::getContentType(c.bytes, c.name, c.offset), c.contentType);
  }
}

}  // namespace
