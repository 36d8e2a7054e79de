/*
 * Sorts the top-level entries of a parsed document into imports, templates, constants and a body
 * made of the rest. Imports are fetched through Content::File, so a file is complete only after
 * those it imports.
 */
#include "engine/data/ContentFile.h"

#include "engine/data/Content.h"

namespace engine {

ContentFile::ContentFile(std::string name, const Data& document) : name(std::move(name)), body(document) {
    if (!document.IsMap()) {
        // Any other document, such as a list, stays whole as the body.
        return;
    }
    std::vector<Data::Entry> own;
    for (const Data::Entry& entry : document.Entries()) {
        if (entry.key == "import") {
            for (const Data& file : entry.value.Items()) {
                imports.push_back(&Content::File(file.Text(), file));
            }
        } else if (entry.key == "templates") {
            templates = entry.value;
        } else if (entry.key == "constants") {
            constants = entry.value;
        } else {
            own.push_back(entry);
        }
    }
    body = Data::MakeMap(std::move(own), document.GetPlace());
}

} // namespace engine
