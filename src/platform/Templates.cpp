/*
 * Keeps builder functions by path and runs them to make copies, either singly or for a ring of
 * slots that are used again.
 */
#include "platform/Templates.h"

#include <map>

#include "platform/Assets.h"

namespace {

std::map<std::string, Templates::Builder, std::less<>> builders;

}  // namespace

void Templates::Register(std::string path, Builder build) { builders[std::move(path)] = std::move(build); }
bool Templates::Has(std::string_view path) { return builders.contains(path); }

Node* Templates::Instantiate(std::string_view path, Node& parent) {
    const auto found = builders.find(path);
    if (found == builders.end()) {
        Assets::ReportMissing("template", path);
        return nullptr;
    }
    // "ui/Row" gives "Row"; without a slash, npos + 1 wraps to 0 and the whole path is the name.
    Node& copy = parent.Child(std::string(path.substr(path.rfind('/') + 1)));
    Scene::Build([&] { found->second(copy); });
    return &copy;
}

Node* TemplatePool::Next(Node& parent) {
    copies_.resize(size_);
    Handle<Node>& copy = copies_[next_];
    next_ = (next_ + 1) % size_;
    // An empty handle means a slot not yet filled or a copy since destroyed, and it is built anew.
    if (copy) {
        copy->SetActive(false);
    } else {
        copy = Templates::Instantiate(path_, parent);
    }
    if (copy) copy->SetActive(true);
    return copy;
}
