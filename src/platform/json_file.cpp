#include "platform/json_file.h"

#include <algorithm>

#include "platform/data_folder.h"
#include "platform/error.h"

namespace platform {

namespace {

// The library's message without its "[json.exception...] parse error at line L, column C: "
// lead, since the line is reported by DataError itself.
std::string parseDetail(const std::string& message) {
    std::size_t column = message.find("column ");
    std::size_t colon = column == std::string::npos ? column : message.find(": ", column);
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

}  // namespace

Json parseJson(const std::string& text, const std::string& file) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        std::size_t end = std::min(text.size(), e.byte > 0 ? e.byte - 1 : 0);
        auto line =
            1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
        throw DataError(file, static_cast<int>(line), "invalid JSON: " + parseDetail(e.what()));
    } catch (const Json::out_of_range& e) {  // a number beyond a double: no position is given
        throw DataError(file, 0, "invalid JSON: " + parseDetail(e.what()));
    }
}

Json readJsonFile(const DataFolder& data, const std::string& relative) {
    return parseJson(data.readText(relative), data.resolve(relative).string());
}

Value jsonToValue(const Json& json) {
    switch (json.type()) {
        case Json::value_t::boolean:
            return Value(json.get<bool>());
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return Value(json.get<double>());
        case Json::value_t::string:
            return Value(json.get<std::string>());
        case Json::value_t::array: {
            TablePtr list = Table::make();
            for (std::size_t i = 0; i < json.size(); ++i)
                list->set(Value(static_cast<double>(i + 1)), jsonToValue(json[i]));
            return Value(list);
        }
        case Json::value_t::object: {
            TablePtr table = Table::make();
            for (const auto& [key, item] : json.items()) table->set(Value(key), jsonToValue(item));
            return Value(table);
        }
        default:
            return Value();
    }
}

std::string jsonPointerPart(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

}  // namespace platform
