// The JSON of --json: every string a JSON reader takes back as it was, and
// documents laid out one value a line.
#include <gtest/gtest.h>

#include <string>

#include "cli/JsonWriter.h"

namespace velkor::cli {
namespace {

TEST(JsonWriterTest, EscapesWhatJsonMustAndPassesUtf8Through) {
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"", R"("")"},
        {"COM1 knob", R"("COM1 knob")"},
        {"say \"hi\" \\ there", R"("say \"hi\" \\ there")"},
        {"a\tb\nc", R"("a\tb\nc")"},
        {std::string("nul\0", 4), R"("nul\u0000")"},
        {"\x01\x1F\x1B[31m\x7F", R"("\u0001\u001f\u001b[31m\u007f")"},
        {"/ stays", R"("/ stays")"},
        {"\xC3\xA4 \xC2\xB1 \xF0\x9F\x98\x80", "\"\xC3\xA4 \xC2\xB1 \xF0\x9F\x98\x80\""},  // ä ± and an emoji
        // Bytes that are no UTF-8 (a serial number, a file name) become U+FFFD, one each.
        {"A\xFF" "B", "\"A\xEF\xBF\xBD" "B\""},
        {"\xC3", "\"\xEF\xBF\xBD\""},
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.json;
}

TEST(JsonWriterTest, PutsCommasLinesAndIndentationAndKeepsEmptyOnesShort) {
    JsonWriter json;
    json.BeginObject();
    json.Key("title").String("x");
    json.Key("inputs").BeginArray();
    json.BeginObject().Key("number").Number(17).Key("ratio").Null().EndObject();
    json.Number(-1);
    json.EndArray();
    json.Key("none").BeginArray().EndArray();
    json.Key("empty").BeginObject().EndObject();
    json.Key("overrun").Bool(false);
    json.EndObject();
    EXPECT_EQ(json.Text(), R"({
  "title": "x",
  "inputs": [
    {
      "number": 17,
      "ratio": null
    },
    -1
  ],
  "none": [],
  "empty": {},
  "overrun": false
}
)");
}

}  // namespace
}  // namespace velkor::cli
