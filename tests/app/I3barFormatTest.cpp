// The i3bar form: three blocks as the tip shows them, urgent at a warning level and only then,
// and a failed source as an error block that shows no reading at all.

#include "app/I3barFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A reading with only its sample set and its failure left empty.
PrintedReading Reading(std::int32_t sys, std::int32_t gdi, std::int32_t user) {
  PrintedReading reading;
  reading.sample = {sys, gdi, user};
  return reading;
}

// Searching again from one past each match also counts matches that overlap.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

TEST(I3barFormat, TheHeaderOpensTheEndlessArray) {
  // The protocol header, then the opening of an array that this header leaves open.
  EXPECT_EQ(I3barHeader(), "{\"version\":1}\n[\n");
}

// Sys 51 gives no urgent block and 50 does, so the warning starts at 50 and holds down to 1. GDI
// 80 and USER 90 never warn here.
TEST(I3barFormat, ThreeBlocksUrgentOnlyAtAWarningLevel) {
  struct Row {
    std::int32_t sys;
    bool urgent;
  };
  for (const Row row : {Row{51, false}, Row{50, true}, Row{30, true}, Row{1, true}}) {
    const std::string blocks = I3barBlocks(Reading(row.sys, 80, 90));
    const std::string sys = "Sys:" + std::to_string(row.sys) + "%";
    EXPECT_TRUE(blocks.starts_with("[{") && blocks.ends_with("}]\n")) << blocks;
    EXPECT_EQ(Count(blocks, "\"full_text\""), 3u) << blocks;
    EXPECT_NE(blocks.find("\"full_text\":\"" + sys + "\""), std::string::npos) << blocks;
    EXPECT_NE(blocks.find("\"full_text\":\"GDI:80%\""), std::string::npos) << blocks;
    EXPECT_NE(blocks.find("\"full_text\":\"USER:90%\""), std::string::npos) << blocks;
    EXPECT_EQ(Count(blocks, "\"color\":\"#"), 3u) << blocks;
    // Only the system reading warns.
    EXPECT_EQ(Count(blocks, "\"urgent\":true"), row.urgent ? 1u : 0u) << blocks;
    if (row.urgent) {
      // The urgent flag comes before the GDI block, so it sits in the first block, the system one.
      EXPECT_LT(blocks.find("\"urgent\""), blocks.find("GDI:")) << blocks;
    }
  }
}

TEST(I3barFormat, AFailureIsAnUrgentErrorBlockWithNoReading) {
  PrintedReading failed = Reading(85, 80, 90);
  failed.failure = {"Cannot load \"USER.EXE\"."};
  const std::string blocks = I3barBlocks(failed);
  // The quotes in the message appear escaped inside the JSON string.
  EXPECT_NE(blocks.find("\"full_text\":\"Cannot load \\\"USER.EXE\\\".\""), std::string::npos)
      << blocks;
  EXPECT_EQ(Count(blocks, "\"full_text\""), 1u) << blocks;
  EXPECT_EQ(Count(blocks, "\"urgent\":true"), 1u) << blocks;
  // There is no percent sign anywhere, so the failed sample's 85, 80 and 90 are not shown.
  EXPECT_EQ(blocks.find('%'), std::string::npos) << blocks;
}

} // namespace
