#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Scene.h"

// Objects that are made at run time, by resource path.
class Templates {
public:
    using Builder = std::function<void(Node&)>;

    static void Register(std::string path, Builder build);
    static bool Has(std::string_view path);

    // A new copy, named after the path's last piece and woken if in view. An unknown path is reported: null.
    static Node* Instantiate(std::string_view path, Node& parent = Scene::Root());

    template <class T>
    static T* Instantiate(std::string_view path, Node& parent = Scene::Root()) {
        Node* copy = Instantiate(path, parent);
        return copy ? copy->Get<T>() : nullptr;
    }
};

// Hands out the copies of a template in turn, so that nothing is made or destroyed once the pool is full.
class TemplatePool {
public:
    TemplatePool(std::string path, int size) : path_(std::move(path)), size_(size) {}

    // The copy is hidden and shown again, so whatever plays on showing starts over.
    Node* Next(Node& parent);

private:
    std::string path_;
    int size_;
    int next_ = 0;
    std::vector<Handle<Node>> copies_;
};
