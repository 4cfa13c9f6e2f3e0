/*
 * Loads one language's texts into entries, each tied to a field and its conditions, and writes
 * those that fit the situation. Phrases are loaded first, in file order, because later phrases and
 * the screens' texts draw on them. Fields are looked up during loading, so a wrong name fails then
 * and not in play. Entries keep pointers into the stage, which must outlive the table. Values
 * known only at run time are filled in by phrase, through the same expansion.
 */
#include "texts/text_table.h"

#include <iterator>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace dovrel {
namespace {

std::vector<std::string> wordsOf(pugi::xml_attribute list) {
  std::istringstream stream(list.value());
  // A missing attribute reads as empty and gives no words, hence no entries.
  return {std::istream_iterator<std::string>(stream), {}};
}

std::string textOf(pugi::xml_node node) {
  std::string text = node.child_value();
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

ActiveBoard boardOf(std::string_view name) {
  if (name.empty()) return ActiveBoard::None;
  return name == "talvik" ? ActiveBoard::Talvik : ActiveBoard::Dovrel;
}

TextField& fieldAt(Element& stage, const std::string& screen, const std::string& name) {
  auto* field = dynamic_cast<TextField*>(stage.find(screen + "." + name));
  // The cast gives null both when nothing has this name and when the element is not a text field.
  if (!field) throw std::runtime_error("the text table names no field: " + screen + "." + name);
  return *field;
}

}  // namespace

TextTable::TextTable(const std::string& xml, Element& stage) {
  pugi::xml_document document;
  if (const auto parsed = document.load_string(xml.c_str()); !parsed) {
    throw std::runtime_error(std::string("the text table is damaged: ") + parsed.description());
  }
  for (const pugi::xml_node node : document.document_element().children("phrase")) {
    // Of two phrases with the same id the first stays, since emplace does not overwrite.
    phrases_.emplace(node.attribute("id").value(), expand(textOf(node), {}));
  }
  for (const pugi::xml_node group : document.document_element().children("screen")) {
    for (const std::string& screen : wordsOf(group.attribute("name"))) {
      for (const pugi::xml_node node : group.children("text")) {
        // Without this attribute the text serves both online and offline; a word other than
        // "online" means offline.
        const std::string_view net = node.attribute("net").value();
        for (const std::string& name : wordsOf(node.attribute("field"))) {
          entries_.push_back({&fieldAt(stage, screen, name), stage.find(screen),
                              expand(textOf(node), {}), node.attribute("page").as_int(),
                              static_cast<Mode>(node.attribute("mode").as_int()),
                              boardOf(node.attribute("board").value()),
                              net.empty() ? std::nullopt : std::optional(net == "online")});
        }
      }
    }
  }
}

void TextTable::write(const Situation& situation) const {
  for (const Entry& entry : entries_) {
    const bool holds = (entry.page == 0 || entry.page == entry.screen->frame()) &&
                       (entry.mode == Mode::None || entry.mode == situation.mode) &&
                       (entry.board == ActiveBoard::None || entry.board == situation.activeBoard) &&
                       entry.online.value_or(situation.online()) == situation.online();
    // A field for which no entry holds keeps the text it had.
    if (holds) entry.field->setText(entry.text);
  }
}

std::string TextTable::phrase(std::string_view id, Values values) const {
  const auto found = phrases_.find(id);
  if (found == phrases_.end()) throw std::runtime_error("the text table lacks " + std::string(id));
  return expand(found->second, values);
}

std::string TextTable::expand(std::string_view text, Values values) const {
  std::string expanded;
  for (auto close = text.find('}'); close != std::string_view::npos; close = text.find('}')) {
    const std::size_t open = std::min(text.find('{'), close);
    const std::string_view name = text.substr(open + 1, close - open - 1);
    // {1} gives place 0 and {2} place 1. {0} wraps round to a huge number and so, like a longer
    // name, fails the range check below.
    const std::size_t value = name.size() == 1 ? name[0] - '1' : values.size();
    expanded += text.substr(0, open);
    if (value < values.size()) {
      // What is put in is not searched again, so braces inside a value stay as they are.
      expanded += values.begin()[value];
    } else if (const auto known = phrases_.find(name); known != phrases_.end()) {
      expanded += known->second;
    } else {
      // Unknown names keep their braces. That is how {1} survives loading, when no values are
      // given, until phrase supplies them.
      expanded += text.substr(open, close - open + 1);
    }
    text.remove_prefix(close + 1);
  }
  return expanded += text;
}

}  // namespace dovrel
