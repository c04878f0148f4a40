/*
 * Replaces the braces in an attribute's text, by a parameter's value where the whole inside is a
 * name and by arithmetic otherwise. The calculator eats its text from the front: Sum calls
 * Product, Product calls Factor, and Factor returns to Sum for a bracket. That nesting gives * and
 * / their precedence, so with n as 3, {n*2+1} comes to 7.
 */
#include "engine/scene/Parameters.h"

#include "engine/scene/Fields.h"

#include <algorithm>
#include <cctype>

namespace Engine {

// Works out + - * / and brackets over numbers and parameters, by recursive descent.
class Parameters::Calculator {
public:
    Calculator(const Parameters& parameters, std::string_view text) : parameters(parameters), rest(text) {}

    float Result() {
        const float result = Sum();
        // Text left over means that two values stood side by side, as in "2 3", or that a sign is
        // unknown.
        if (!Trim(rest).empty())
            throw Error("unexpected \"{}\" in braces", rest);
        return result + 0.0f; // turns a negative zero positive
    }

private:
    bool Take(char sign) {
        // Spaces are dropped even when the sign does not match, so Factor finds its word at the
        // very front.
        rest = Trim(rest);
        if (!rest.starts_with(sign))
            return false;
        rest.remove_prefix(1);
        return true;
    }

    float Sum() {
        // Looping instead of recursing groups from the left: 8-3-2 is 3, not 7.
        for (float value = Product();;) {
            if (Take('+'))
                value += Product();
            else if (Take('-'))
                value -= Product();
            else
                return value;
        }
    }

    float Product() {
        for (float value = Factor();;) {
            if (Take('*'))
                value *= Factor();
            else if (Take('/'))
                value /= Factor();
            else
                return value;
        }
    }

    float Factor() {
        if (Take('-'))
            return -Factor();
        if (Take('(')) {
            const float value = Sum();
            if (!Take(')'))
                throw Error("a bracket is not closed");
            return value;
        }
        const auto end =
            std::ranges::find_if(rest, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '_'; });
        std::string_view word(rest.begin(), end);
        rest.remove_prefix(word.size());
        // A parameter's value must be a plain number here, as it is not worked out as arithmetic
        // itself.
        if (const auto found = parameters.values.find(word); found != parameters.values.end())
            word = found->second;
        else if (!word.empty() && std::isalpha(static_cast<unsigned char>(word.front())))
            throw Error("unknown parameter \"{}\"", word);
        float value = 0;
        // An empty word, as after the plus in "2+", throws here.
        ParseValue(word, value);
        return value;
    }

    const Parameters& parameters;
    std::string_view rest;
};

std::string Parameters::Fill(std::string_view text) const {
    std::string filled;
    for (std::size_t open; (open = text.find('{')) != text.npos;) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos)
            throw Error("a brace is not closed in \"{}\"", text);
        const std::string_view inside = Trim(text.substr(open + 1, close - open - 1));
        // The name is tried first, so a parameter that stands alone may hold any text.
        const auto found = values.find(inside);
        filled += text.substr(0, open);
        filled += found != values.end() ? found->second : fmt::format("{}", Calculator(*this, inside).Result());
        // Goes on after the closing brace, so braces inside an inserted value are not filled in
        // again.
        text.remove_prefix(close + 1);
    }
    return filled += text;
}

} // namespace Engine
