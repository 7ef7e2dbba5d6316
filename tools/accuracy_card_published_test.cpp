// The figures that README.md and propchart(1) publish under "How accurate is the chart"
// are the card's: the card as printed, its headline, and every share or ratio the prose
// names. A change of the model that moves a figure fails here until the text is renewed
// (build/bin/accuracy_card prints the new card).

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/accuracy_card.hpp"

namespace {

std::string file_text(const std::string& name) {
  std::ifstream file(std::string(SUITE_SOURCE_DIR) + "/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The card of the measured data the suite carries.
tools::AccuracyCard card_of_the_suite() {
  std::ifstream table(std::string(SUITE_SOURCE_DIR) + "/tools/data/d1_measured.csv");
  std::string error;
  auto rows = tools::read_measured_rows(table, error);
  if (!rows) {
    ADD_FAILURE() << error;
    return {};
  }
  return tools::make_card(*rows, tools::check_rows(*rows));
}

// The text from the line `start` to the next line that begins with `next` (or the end).
std::string section(const std::string& text, const std::string& start, const std::string& next) {
  std::size_t begin = text.find("\n" + start + "\n");
  if (begin == std::string::npos) return {};
  begin += start.size() + 2;
  std::size_t end = text.find("\n" + next, begin);
  return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// What stands between the line `open` and the line `close` in `text`, and the rest of the
// text without it.
struct Block {
  std::string inside;
  std::string around;
};

Block block(const std::string& text, const std::string& open, const std::string& close) {
  std::size_t begin = text.find(open + "\n");
  if (begin == std::string::npos) return {{}, text};
  std::size_t end = text.find("\n" + close + "\n", begin);
  if (end == std::string::npos) return {{}, text};
  const std::size_t inside = begin + open.size() + 1;
  return {text.substr(inside, end + 1 - inside),
          text.substr(0, begin) + text.substr(end + close.size() + 2)};
}

// The figures of a text: every percentage with one decimal ("64.7 %") and every ratio
// with two ("1.36"). The manual page keeps a figure and its "%" together with "\~".
std::vector<std::string> figures_in(const std::string& text) {
  std::vector<std::string> figures;
  auto digits_from = [&](std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    return end - at;
  };
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t whole = digits_from(at);
    if (whole == 0 || (at > 0 && text[at - 1] == '.')) {
      at += whole == 0 ? 1 : whole;
      continue;
    }
    const std::size_t point = at + whole;
    const std::size_t decimals =
        point < text.size() && text[point] == '.' ? digits_from(point + 1) : 0;
    const std::size_t end = point + 1 + decimals;
    const std::string number = text.substr(at, end - at);
    if (decimals == 1 && (text.compare(end, 2, " %") == 0 || text.compare(end, 3, "\\~%") == 0)) {
      figures.push_back(number + " %");
    } else if (decimals == 2 && whole == 1) {
      figures.push_back(number);
    }
    at = decimals > 0 ? end : point;
  }
  return figures;
}

// Every figure the prose names is one the card prints; in the card a blank stands before
// each.
void expect_figures_from_card(const std::string& prose, const std::string& card) {
  const std::vector<std::string> figures = figures_in(prose);
  EXPECT_GT(figures.size(), 3u) << "the prose names hardly any figure: " << prose;
  for (const std::string& figure : figures) {
    std::string printed = " ";
    printed += figure;
    EXPECT_NE(card.find(printed), std::string::npos) << "the card has no " << figure;
  }
}

TEST(AccuracyCardPublished, FindsTheFiguresOfAText) {
  EXPECT_EQ(figures_in("64.7 % of 16268 hours, 57.4\\~% by day; f / MUF 1.36 (2.66), "
                       "10 %, 1.5 MHz, 12.25, 3.3.3 %"),
            (std::vector<std::string>{"64.7 %", "57.4 %", "1.36", "2.66"}));
}

TEST(AccuracyCardPublished, ReadmeShowsTheCardAndItsFigures) {
  const std::string card = tools::card_text(card_of_the_suite());
  const std::string text = section(file_text("README.md"), "## How accurate is the chart", "## ");
  ASSERT_FALSE(text.empty());
  const Block shown = block(text, "```text", "```");
  EXPECT_EQ(shown.inside, card);
  expect_figures_from_card(shown.around, card);
}

TEST(AccuracyCardPublished, ManualPageShowsTheHeadlineAndItsFigures) {
  const tools::AccuracyCard card = card_of_the_suite();
  const std::string text =
      section(file_text("man/propchart.1.in"), ".SH \"HOW ACCURATE IS THE CHART\"", ".SH ");
  ASSERT_FALSE(text.empty());
  const Block shown = block(text, ".nf", ".fi");
  EXPECT_EQ(shown.inside, tools::card_headline(card));
  expect_figures_from_card(shown.around, tools::card_text(card));
}

}  // namespace
