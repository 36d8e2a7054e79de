/*
 * Expands a file's body or a template by walking its Data and building a new tree without template
 * syntax. Instantiate opens a scope with the parameters and lets it expand the source; a "use" or
 * a constant met on the way leads back to Instantiate with a fresh scope. That scope sees the
 * names of the file the source stands in, not those of its user, so arguments are expanded before
 * they are handed over. The depth travels along through all of this and stops endless recursion.
 */
#include "engine/data/Expander.h"

#include <fmt/format.h>

#include "engine/data/Content.h"
#include "engine/data/ContentFile.h"
#include "engine/data/Formula.h"
#include "engine/data/Merge.h"

namespace engine {
namespace {

// Deeper than any honest nesting of templates, so it must be one that uses itself.
constexpr int MAX_DEPTH = 48;
constexpr size_t NONE = std::string_view::npos;

} // namespace

bool Expander::IsDirective(std::string_view key) {
    return key == "use" || key == "with" || key == "params" || key == "each" || key == "when" ||
           key == "unless" || key == "override";
}

// A leading "=" or a "$" anywhere counts, so "=2*3" and "wheel$i" both need expanding.
bool Expander::IsFormula(std::string_view text) {
    return text.starts_with('=') || text.find('$') != NONE;
}

Data Expander::Load(std::string_view name, const Data& from) {
    return Instantiate(FindByPath(name, from), {}, 0);
}

// "cars/van#door" means the template "door" of the file "cars/van" or of its imports. Without a
// "#" the name stands for the whole body of the file.
Expander::Source Expander::FindByPath(std::string_view name, const Data& from) {
    const size_t mark = name.find('#');
    const ContentFile& file = Content::File(name.substr(0, mark), from);
    if (mark == NONE) {
        return {&file, &file.body};
    }
    const Source found = FindInFiles(file, &ContentFile::templates, name.substr(mark + 1));
    if (!found.data) {
        from.Fail(fmt::format("there is no template '{}'", name));
    }
    return found;
}

// The member pointer chooses between templates and constants. The file's own entry wins, then the
// imports are searched in order, each with its own imports before the next. The result has null
// data when nothing is found.
Expander::Source Expander::FindInFiles(const ContentFile& file, Data ContentFile::*table,
                                       std::string_view name) {
    if (const Data* data = (file.*table).Find(name)) {
        return {&file, data};
    }
    for (const ContentFile* imported : file.imports) {
        if (const Source found = FindInFiles(*imported, table, name); found.data) {
            return found;
        }
    }
    return {};
}

Data Expander::Instantiate(Source source, const Data& arguments, int depth) {
    // Load starts at 0 and each nested instantiation adds one, so depth 48 still works and 49
    // fails. A body that uses itself gets here too, because its cache is filled only once it is
    // finished.
    if (depth > MAX_DEPTH) {
        source.data->Fail("this ends up using itself");
    }
    // Only a whole body without arguments is the same for every user. A template depends on its
    // arguments and is expanded anew each time.
    const bool isCacheable = source.data == &source.file->body && arguments.IsNothing();
    if (isCacheable && source.file->expandedBody) {
        return *source.file->expandedBody;
    }

    const Data* declared = source.data->IsMap() ? source.data->Find("params") : nullptr;
    Expander scope(*source.file, depth + 1);
    for (const Data::Entry& argument : arguments.Entries()) {
        // Undeclared arguments fail here, so a misspelt name cannot silently leave the default in
        // force.
        if (!declared || !declared->Find(argument.key)) {
            argument.value.Fail(fmt::format("the template has no parameter '{}'", argument.key));
        }
        scope.parameters.push_back(argument);
    }
    // Defaults come after the arguments and in written order, so a default may use any argument
    // and the defaults above it. With "width: 4" and "height: =$width*2", height is 8, or 6 when
    // the user gives a width of 3. A default of nothing is added as well, which keeps the name
    // known.
    for (const auto& [name, fallback] : declared ? declared->Entries() : std::span<const Data::Entry>()) {
        if (!arguments.Find(name)) {
            scope.parameters.push_back({name, scope.Expand(fallback)});
        }
    }

    Data result = scope.Expand(*source.data);
    if (isCacheable) {
        source.file->expandedBody = result;
    }
    return result;
}

Data Expander::Expand(const Data& data) const {
    // Shares the existing node instead of rebuilding it, for whole subtrees at once.
    if (data.IsPlain()) {
        return data;
    }
    if (data.IsText()) {
        return ExpandText(data);
    }
    if (data.IsMap()) {
        // A map in any other position has room for one result only. List items with "each" do not
        // pass here, because ExpandItemOnce calls ExpandMap directly.
        if (const Data* each = data.Find("each")) {
            each->Fail("'each' only works on an item of a list");
        }
        return IsWanted(data) ? ExpandMap(data) : Data::MakeNothing(data.GetPlace());
    }
    std::vector<Data> items;
    for (const Data& item : data.Items()) {
        ExpandItem(item, items);
    }
    return Data::MakeList(std::move(items), data.GetPlace());
}

Data Expander::ExpandText(const Data& data) const {
    const std::string_view text = data.Text();
    // A text that is just one name takes over the value itself, so "$parts" can become a list, a
    // map or nothing. "$parts x" is interpolated and needs a text.
    if (text.starts_with('$') && NameLength(text.substr(1)) == text.size() - 1) {
        return ValueOf(text.substr(1), data);
    }
    // "-$speed" is calculated without an "=", and its minus stays in the formula: with a speed of
    // 5 it gives "-5".
    if (text.starts_with('=') || text.starts_with("-$")) {
        return Data::MakeText(Calculate(text.substr(text.starts_with('=') ? 1 : 0), data), data.GetPlace());
    }
    return Data::MakeText(Interpolate(text, data), data.GetPlace());
}

Data Expander::ExpandMap(const Data& data) const {
    std::vector<Data::Entry> entries;
    for (const auto& [key, value] : data.Entries()) {
        if (IsDirective(key)) {
            continue;
        }
        // A key whose value expands to nothing is left out, which is how a parameter can be optional.
        Data expanded = Expand(value);
        // A key written without a value is kept. Only one that became nothing by expansion is
        // dropped.
        if (value.IsNothing() || !expanded.IsNothing()) {
            entries.push_back({IsFormula(key) ? Interpolate(key, value) : key, std::move(expanded)});
        }
    }
    Data result = Data::MakeMap(std::move(entries), data.GetPlace());

    if (const Data* name = data.Find("use")) {
        const Data base = Use(Expand(*name), data.Find("with"));
        // A template that is a list or a text can be used only by a map without keys of its own
        // besides directives. The result is then the template itself.
        if (!base.IsMap() && !result.Entries().empty()) {
            name->Fail("only a template of keys and values can be given further keys");
        }
        result = result.Entries().empty() ? base : Merge(base, result);
    } else if (const Data* arguments = data.Find("with")) {
        arguments->Fail("'with' needs a 'use'");
    }
    // Comes after the merge, so it works on what the template brought as well as on the map's own
    // keys.
    if (const Data* overrides = data.Find("override")) {
        result = OverrideDescendants(result, Expand(*overrides));
    }
    return result;
}

void Expander::ExpandItem(const Data& item, std::vector<Data>& into) const {
    const Data* each = item.IsMap() ? item.Find("each") : nullptr;
    if (!each) {
        ExpandItemOnce(item, into);
        return;
    }
    const Data rounds = Expand(*each);
    // A number gives that many rounds, cut to a whole number, so 2.7 gives 2. A list gives one
    // round per item, nothing gives none, and a map fails.
    const auto count = rounds.IsText() ? static_cast<int>(rounds.Number()) : std::ssize(rounds.Items());
    for (int i = 0; i < count; ++i) {
        // Each round works on a copy of the scope, so its names are gone in the next round.
        Expander round = *this;
        round.parameters.push_back({"i", Data::MakeText(std::to_string(i), each->GetPlace())});
        if (rounds.IsList()) {
            const Data& value = rounds.Items()[i];
            round.parameters.push_back({"it", value});
            // The keys of a map item become names themselves: over [{x: 1}, {x: 5}], $x is 1 and
            // then 5. They are added last and so hide "i", "it" and parameters of the same name.
            if (value.IsMap()) {
                round.parameters.insert(round.parameters.end(), value.Entries().begin(),
                                        value.Entries().end());
            }
        }
        round.ExpandItemOnce(item, into);
    }
}

void Expander::ExpandItemOnce(const Data& item, std::vector<Data>& into) const {
    // Items that are not maps always take exactly one place: "$parts" adds a list as a nested
    // list, and a name that stands for nothing adds a nothing.
    if (!item.IsMap() || item.IsPlain()) {
        into.push_back(Expand(item));
        return;
    }
    if (!IsWanted(item)) {
        return;
    }
    // A template that is a list is spliced into the list that uses it.
    const Data expanded = ExpandMap(item);
    if (expanded.IsList()) {
        into.insert(into.end(), expanded.Items().begin(), expanded.Items().end());
    } else if (!expanded.IsNothing()) {
        into.push_back(expanded);
    }
}

Data Expander::Use(const Data& name, const Data* arguments) const {
    // A parameter may hand over the thing itself in place of its name.
    if (!name.IsText()) {
        return name;
    }
    // A "/" or "#" marks a path from Content; any other name is looked up in this file and its
    // imports.
    const bool isPath = name.Text().find_first_of("/#") != NONE;
    const Source source =
        isPath ? FindByPath(name.Text(), name) : FindInFiles(*file, &ContentFile::templates, name.Text());
    if (!source.data) {
        name.Fail(fmt::format("there is no template '{}' here or in the imports", name.Text()));
    }
    // The arguments are expanded in this scope, since the template cannot see the names they use.
    return Instantiate(source, arguments ? Expand(*arguments) : Data(), depth);
}

bool Expander::IsWanted(const Data& map) const {
    // Does not hold for nothing, an empty text, "false" and "0". With "when: =$i-2" the round
    // where i is 2 gives "0" and is left out. Lists and maps hold even when empty.
    const auto holds = [this](const Data& condition) {
        const Data value = Expand(condition);
        return value.IsText() ? value.Text() != "false" && value.Text() != "0" && !value.Text().empty()
                              : !value.IsNothing();
    };
    const Data* when = map.Find("when");
    const Data* unless = map.Find("unless");
    return (!when || holds(*when)) && (!unless || !holds(*unless));
}

Data Expander::ValueOf(std::string_view name, const Data& from) const {
    // Searched from the back so that the innermost name wins. Parameters hide constants.
    for (auto parameter = parameters.rbegin(); parameter != parameters.rend(); ++parameter) {
        if (parameter->key == name) {
            return parameter->value;
        }
    }
    const Source constant = FindInFiles(*file, &ContentFile::constants, name);
    if (!constant.data) {
        from.Fail(fmt::format("there is no parameter or constant '${}'", name));
    }
    // A constant is expanded with the names of its own file. Passing the depth on catches one that
    // refers to itself.
    return Instantiate(constant, {}, depth);
}

std::string Expander::Calculate(std::string_view formula, const Data& from) const {
    const double value =
        EvaluateFormula(formula, from, [&](std::string_view name) { return ValueOf(name, from).Number(); });
    // Ten significant digits hide rounding noise: 0.1+0.2 gives "0.3" and 2*3 gives "6".
    return fmt::format("{:.10g}", value + 0.0); // Adding zero turns -0 into 0.
}

// With b as "X", "a$(b)c" adds "a", reads the name b, adds "X", removes "(b)" and ends as "aXc".
// The brackets are needed there, as "$bc" would ask for the name bc.
std::string Expander::Interpolate(std::string_view text, const Data& from) const {
    std::string result;
    for (size_t mark = text.find('$'); mark != NONE; mark = text.find('$')) {
        result += text.substr(0, mark);
        text.remove_prefix(mark + 1);
        const bool isBracketed = text.starts_with('(');
        const size_t length = NameLength(text.substr(isBracketed ? 1 : 0));
        // A "$" without a name after it, or an unclosed bracket, fails.
        if (length == 0 || (isBracketed && !text.substr(length + 1).starts_with(')'))) {
            from.Fail("write $name or $(name)");
        }
        result += ValueOf(text.substr(isBracketed ? 1 : 0, length), from).Text();
        text.remove_prefix(length + (isBracketed ? 2 : 0));
    }
    return result += text;
}

} // namespace engine
