/*
 * Turns a resource path into a data asset or a template, builds it once, and keeps the outcome of
 * the build, failed or not, until Clear. The work has two halves: ReadAndParse handles the disk
 * and the JSON and may run on a worker, while Build makes the objects on the calling thread. Load
 * runs both halves at once. LoadAsync and Prefetch start only the first: BeginFrame finishes what
 * LoadAsync began, and a prefetched parse waits until a load claims it. Build enters its path in
 * the map before it reads fields, so files that refer to each other do not load forever.
 */
#include "engine/assets/ResourceCache.h"

#include "engine/assets/ContentNode.h"
#include "engine/assets/LoadContext.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

namespace engine {

using Json = nlohmann::ordered_json;

// One per built path. It owns a data asset outright, while a template's objects hang under Holder
// and are only referred to by `root`. A failed entry keeps what was half built, so pointers handed
// out during the load stay usable until Clear.
struct ResourceCache::Entry {
    enum class State { Loading, Loaded, Failed } state = State::Loading;
    Ref<GameObject> root;
    std::unique_ptr<DataAsset> data;
    std::vector<ContentError> errors;
    std::string reason; // for a file that could not be read at all
};

// What the first half hands to the second. At most one of `missing`, `refused` and `error` is set,
// and `document` is meaningful only when none is.
struct ResourceCache::Parsed {
    std::string file;     // relative to the content folder, for messages
    bool missing = false;
    std::string refused;  // why the file may not be read
    std::string error;    // unreadable or not JSON
    Json document;
};

namespace {


// The last segment of a resource path, used as the default name: "ui/menu/Button" gives "Button",
// and a path without a slash is returned whole.
std::string StemOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ReadTransform(GameObject& object, ContentNode node, LoadContext& c) {
    if (node.Kind() != ContentKind::Object) return detail::WrongKind(c, "an object", node);
    node.ForEachMember([&](std::string_view member, ContentNode value) {
        LoadContext::Scope at(c, member);
        Vector3 v{0, 0, 0};
        // Compared with the count after reading, so a bad value leaves the transform as it was,
        // while errors from elsewhere in the file do not stop a good value from being applied.
        size_t errorsBefore = c.Errors().size();
        // Degrees for a rotation; metres or a multiplier otherwise.
        const double limit = member == "rotation" ? 3600.0 : double(math::WorldExtent);
        if (!detail::InRange(value, c, -limit, limit)) return;
        if (member == "position") {
            ContentReader<Vector3>::Read(v, value, c);
            if (c.Errors().size() == errorsBefore) object.transform().SetLocalPosition(v);
        } else if (member == "rotation") {
            ContentReader<Vector3>::Read(v, value, c);
            if (c.Errors().size() == errorsBefore) object.transform().SetLocalEulerAngles(v);
        } else if (member == "scale") {
            // A scale starts from one instead of zero, so an axis the reader leaves untouched does
            // not flatten the object.
            v = {1, 1, 1};
            ContentReader<Vector3>::Read(v, value, c);
            if (c.Errors().size() == errorsBefore) object.transform().SetLocalScale(v);
        } else {
            c.Error("unknown field '" + std::string(member) + "' for a transform (position, rotation, scale)");
        }
    });
}

// Creates the component detached, fills its fields, and only then attaches it, so the object never
// receives a component with unread fields. Any problem with the type is recorded and the component
// skipped, and the rest of the template is still read to collect further errors.
void ReadComponent(GameObject& object, ContentNode node, LoadContext& c) {
    if (node.Kind() != ContentKind::Object) return detail::WrongKind(c, "an object", node);
    auto typeNode = node.Member("type");
    if (!typeNode || typeNode->Kind() != ContentKind::String) return c.Error("a component needs a \"type\" string");
    std::string typeName = typeNode->AsString();
    const TypeInfo* info = TypeRegistry::Find(typeName);
    if (!info) return c.Error("unknown type '" + typeName + "'");
    if (!info->IsComponent()) return c.Error("'" + typeName + "' is a data type, not a component");
    std::unique_ptr<Object> made = info->create();
    std::unique_ptr<Component> component(static_cast<Component*>(made.release()));
    // Must come before the fields are read, because a field that refers to another object may need
    // to know which object it starts from.
    c.SetCurrentObject(&object);
    info->fields->ReadObject(static_cast<Object*>(component.get()), node, c, typeName, {"type", "enabled"});
    bool enabled = true;
    if (auto e = node.Member("enabled")) {
        LoadContext::Scope at(c, "enabled");
        ContentReader<bool>::Read(enabled, *e, c);
    }
    // Attaching may yield null, hence the check. The enabled flag is applied last because it needs
    // the attached component.
    Component* added = object.AddComponentInstance(std::move(component), *info->componentType);
    if (added && !enabled) added->SetEnabled(false);
}

// Bounds on one template's tree: deeper nesting would overflow the stack of the builder (and of
// every walk over the tree after it), more objects would exhaust memory and time.
constexpr int kMaxTemplateDepth = 64;
constexpr int kMaxTemplateObjects = 10000;
// Files whose loading loads the next (a template naming a template naming ...), for the stack.
constexpr int kMaxNestedLoads = 128;

// Shared by reference through the whole recursion, so the object count covers the entire tree and
// not one branch. `reported` keeps an oversized template to a single error: a root with 12000
// childless children builds 9999 of them, reports the next and skips the last 2000 silently.
struct TreeBudget {
    int objects = 0;
    bool reported = false;
};

// Builds one object and, by recursion, its children; null means nothing was created. Members are
// applied in the order the document gives them. The root is depth 1, so level 64 is still built
// and level 65 refused.
GameObject* BuildObject(ContentNode node, Transform* parent, LoadContext& c, const std::string& defaultName,
                        const std::function<void(GameObject*)>& created, TreeBudget& budget, int depth = 1) {
    if (node.Kind() != ContentKind::Object) {
        detail::WrongKind(c, "an object", node);
        return nullptr;
    }
    if (depth > kMaxTemplateDepth || budget.objects >= kMaxTemplateObjects) {
        if (!budget.reported)
            c.Error(depth > kMaxTemplateDepth
                        ? "objects nested deeper than " + std::to_string(kMaxTemplateDepth) + " levels"
                        : "more than " + std::to_string(kMaxTemplateObjects) + " objects in one template");
        budget.reported = true;
        return nullptr;
    }
    ++budget.objects;
    // The name is read ahead of the other members because the object cannot be created without it;
    // the loop below then skips it.
    std::string name = defaultName;
    if (auto n = node.Member("name")) {
        LoadContext::Scope at(c, "name");
        ContentReader<std::string>::Read(name, *n, c);
    }
    GameObject* object = GameObject::Create(name, parent);
    // Runs before any member is read, so the root is already known when a component deeper in the
    // tree asks for it. Children pass an empty callback, which leaves the root as the one object
    // announced.
    if (created) created(object);
    node.ForEachMember([&](std::string_view member, ContentNode value) {
        LoadContext::Scope at(c, member);
        if (member == "name") return;
        if (member == "tag") {
            std::string tag = object->Tag();
            ContentReader<std::string>::Read(tag, value, c);
            object->SetTag(tag);
        } else if (member == "layer") {
            int layer = 0;
            ContentReader<int>::Read(layer, value, c);
            object->SetLayer(layer);
        } else if (member == "active") {
            bool active = true;
            ContentReader<bool>::Read(active, value, c);
            object->SetActive(active);
        } else if (member == "transform") {
            ReadTransform(*object, value, c);
        } else if (member == "components") {
            if (value.Kind() != ContentKind::Array) return detail::WrongKind(c, "an array", value);
            for (size_t i = 0; i < value.Size(); ++i) {
                LoadContext::Scope item(c, i);
                ReadComponent(*object, value.At(i), c);
            }
        } else if (member == "children") {
            if (value.Kind() != ContentKind::Array) return detail::WrongKind(c, "an array", value);
            for (size_t i = 0; i < value.Size(); ++i) {
                LoadContext::Scope item(c, i);
                BuildObject(value.At(i), &object->transform(), c, "GameObject", {}, budget, depth + 1);
            }
        } else {
            c.Error("unknown field '" + std::string(member) +
                    "' for an object (name, tag, layer, active, transform, components, children)");
        }
    });
    return object;
}

} // namespace

using ParseJob = std::future<std::shared_ptr<ResourceCache::Parsed>>;
#ifdef __EMSCRIPTEN__
// The browser build has no threads: the parse runs when the frame that completes the load asks.
constexpr std::launch ParseLaunch = std::launch::deferred;
#else
constexpr std::launch ParseLaunch = std::launch::async;
#endif

ResourceCache& ResourceCache::Instance() {
    static ResourceCache cache;
    return cache;
}

// The first use of the cache registers it as a frame system, which is what gets BeginFrame called
// for asynchronous loads.
ResourceCache::ResourceCache() { Application::Instance().AddSystem(*this); }

// The inactive parent of every template root, made on first use and made again after Clear.
GameObject* ResourceCache::Holder() {
    if (!holder) {
        GameObject* made = GameObject::Create("[Resources]");
        made->SetActive(false);
        made->MarkDontDestroyOnLoad();
        holder = made;
    }
    return holder.Get();
}

// An entry still loading counts as valid once its root or data exists, which is how a circular
// reference gets its pointer. Before that point the result is invalid with an empty reason, since
// a reason is only written on failure.
ResourceCache::Loaded ResourceCache::Result(const Entry& e) const {
    Loaded out;
    switch (e.state) {
    case Entry::State::Failed:
        out.reason = e.reason;
        return out;
    case Entry::State::Loading:
    case Entry::State::Loaded:
        out.valid = true;
        out.root = e.root.Get();
        out.data = e.data.get();
        if (!out.root && !out.data) {
            out.valid = false;
            out.reason = e.reason;
        }
        return out;
    }
    return out;
}

// Uses nothing but its arguments and reports every outcome in the returned struct, so it needs no
// lock on a worker.
std::shared_ptr<ResourceCache::Parsed> ResourceCache::ReadAndParse(const std::string& folder, const std::string& path) {
    auto parsed = std::make_shared<Parsed>();
    parsed->file = path + ".json";
    const std::string file = Resources::LocateFile(folder, path, {".json"}, parsed->refused);
    std::ifstream in;
    if (!file.empty()) in.open(file, std::ios::binary);
    if (file.empty() || !in) {
        // No file and no refusal means the file is simply not there; a refusal is kept apart
        // because it is reported as an error in the file.
        parsed->missing = parsed->refused.empty();
        return parsed;
    }
    // Refused before it is read: a huge file would take gigabytes and seconds to parse.
    std::error_code ec;
    // When the size cannot be obtained the test is passed over, and the check on the text still
    // applies. The shift by 20 rounds down to whole megabytes: 70000000 bytes is shown as 66 MB.
    const uintmax_t bytes = std::filesystem::file_size(file, ec);
    if (!ec && bytes > JsonLimits::Content.maxBytes) {
        parsed->refused = "the file is " + std::to_string(bytes >> 20) + " MB, larger than the " +
                          std::to_string(JsonLimits::Content.maxBytes >> 20) + " MB a content file may be";
        return parsed;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string content = std::move(text).str();
    parsed->refused = JsonLimits::Content.Check(content);
    if (!parsed->refused.empty()) {
        parsed->refused = "the file is " + parsed->refused;
        return parsed;
    }
    // Caught here because an exception left in the future would be thrown again by get() in the
    // middle of a frame.
    try {
        parsed->document = Json::parse(content);
    } catch (const std::exception& e) {
        parsed->error = e.what();
    }
    return parsed;
}

// Loads on the spot. A known path returns its stored outcome, so a failed file is not tried again
// before Clear. A malformed path or a chain that is too long is turned down without an entry, and
// is therefore not counted as a failed file.
ResourceCache::Loaded ResourceCache::Load(std::string_view path) {
    if (auto it = entries.find(path); it != entries.end()) return Result(*it->second);
    std::string bad = Resources::CheckPath(path);
    if (!bad.empty()) return Loaded{false, nullptr, nullptr, bad};
    if (nestedLoads >= kMaxNestedLoads)
        return Loaded{false, nullptr, nullptr,
                      "'" + std::string(path) + "' is loaded through more than " + std::to_string(kMaxNestedLoads) +
                          " files that each load the next"};
    std::shared_ptr<Parsed> parsed;
    if (auto ahead = prefetched.find(path); ahead != prefetched.end()) {
        // Blocks until the worker is done. A future can be read once only, so it leaves the map
        // straight away.
        parsed = std::static_pointer_cast<ParseJob>(ahead->second)->get();
        prefetched.erase(ahead);
    } else {
        parsed = ReadAndParse(contentFolder, std::string(path));
    }
    // Building may call Load again for the assets this file names, so the counter measures how
    // deep that chain is.
    ++nestedLoads;
    Loaded loaded = Build(std::string(path), *parsed);
    --nestedLoads;
    return loaded;
}

// Callers must first make sure the path has no entry, since a second build would replace the first
// and free data already handed out. The references into the map survive nested loads, because
// inserting into a std::map moves no existing element.
ResourceCache::Loaded ResourceCache::Build(const std::string& path, const Parsed& parsed) {
    auto& slot = entries[path];
    slot = std::make_unique<Entry>();
    Entry& e = *slot;
    if (parsed.missing) {
        ++failedLoads;
        e.state = Entry::State::Failed;
        e.reason = "missing asset '" + path + "' (no file " + parsed.file + " in the content folder)";
        return Result(e);
    }
    LoadContext c(parsed.file);
    if (!parsed.refused.empty()) {
        c.ErrorAt("", parsed.refused);
    } else if (!parsed.error.empty()) {
        c.ErrorAt("", "not valid JSON: " + parsed.error);
    } else if (!parsed.document.is_object()) {
        c.ErrorAt("", "the file must hold a JSON object (a template or a data asset)");
    } else {
        ContentNode node(&parsed.document);
        // A "type" member marks a data asset and its absence a template. When the type is present
        // but wrong neither is built, so the file gives that one error and no misleading ones
        // about template fields.
        if (auto typeNode = node.Member("type")) {
            LoadContext::Scope at(c, "type");
            const TypeInfo* info = typeNode->Kind() == ContentKind::String ? TypeRegistry::Find(typeNode->AsString()) : nullptr;
            if (typeNode->Kind() != ContentKind::String) detail::WrongKind(c, "a type name", *typeNode);
            else if (!info) c.Error("unknown type '" + typeNode->AsString() + "'");
            else if (info->IsComponent())
                c.Error("'" + info->name + "' is a component; a data asset needs a data type (a template has no \"type\")");
            else {
                // The asset is stored before its fields are read: if A names B and B names A, the
                // inner load of A finds this pointer.
                std::unique_ptr<Object> made = info->create();
                e.data.reset(static_cast<DataAsset*>(made.release()));
                e.data->SetAssetName(StemOf(path), path);
            }
        }
        if (e.data) {
            const TypeInfo* info = TypeRegistry::Find(node.Member("type")->AsString());
            info->fields->ReadObject(static_cast<Object*>(e.data.get()), node, c, info->name, {"type"});
            // Validation runs only on a cleanly read asset, so it need not cope with fields that
            // failed to read.
            if (!c.HasErrors()) e.data->Validate(c);
        } else if (!node.Member("type")) {
            TreeBudget budget;
            BuildObject(
                node, &Holder()->transform(), c, StemOf(path),
                [&](GameObject* made) {
                    e.root = made;
                    c.SetTemplate(made);
                },
                budget);
            // Has to follow the whole tree, as a reference may point to an object later in the
            // file, and precede the copying of errors below, or its own errors would be lost.
            c.RunDeferred();
        }
    }
    e.errors = c.Errors();
    if (!e.errors.empty()) {
        ++failedLoads;
        e.state = Entry::State::Failed;
        e.reason = "asset '" + path + "' did not load (" + parsed.file + " has errors)";
        for (const ContentError& error : e.errors) Log::Error(error.Message());
    } else {
        e.state = Entry::State::Loaded;
    }
    return Result(e);
}


// Does not build anything: the request is completed by the next BeginFrame. It gets no job when
// the path already has an entry or is malformed, and BeginFrame settles both cases without one.
std::shared_ptr<detail::PendingLoad> ResourceCache::LoadAsync(std::string_view path) {
    auto request = std::make_shared<detail::PendingLoad>();
    request->path = std::string(path);
    if (auto ahead = prefetched.find(path); ahead != prefetched.end()) {
        request->job = std::move(ahead->second);
        prefetched.erase(ahead);
    } else if (!entries.contains(path) && Resources::CheckPath(path).empty()) {
        // std::async copies the folder and path, so the worker is unaffected if the content folder
        // changes meanwhile.
        request->job = std::make_shared<ParseJob>(std::async(ParseLaunch, &ResourceCache::ReadAndParse,
                                                             contentFolder, request->path));
    }
    pending.push_back(request);
    return request;
}

// Does nothing for a path that is already built, already being read ahead or malformed. The parse
// is held until Load or LoadAsync takes it, or Clear drops it.
void ResourceCache::Prefetch(std::string_view path) {
    if (entries.contains(path) || prefetched.contains(path) || !Resources::CheckPath(path).empty()) return;
    prefetched.emplace(std::string(path), std::make_shared<ParseJob>(std::async(
                                               ParseLaunch, &ResourceCache::ReadAndParse, contentFolder, std::string(path))));
}

void ResourceCache::BeginFrame() {
    if (pending.empty()) return;
    // Loads asked for while completing these wait for the next frame.
    auto batch = std::move(pending);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before new
    // requests arrive.
    pending.clear();
    for (auto& request : batch) {
        // Waits for the worker when it has not finished, so a load always takes exactly one frame.
        std::shared_ptr<Parsed> parsed;
        if (request->job) {
            auto& job = *std::static_pointer_cast<ParseJob>(request->job);
            // A deferred job never reports ready, so without the launch test each browser load
            // would count as waited for.
            if (ParseLaunch == std::launch::async && job.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                ++waitedFor;
            parsed = job.get();
        }
        request->job.reset();
        // Looked up after the wait, because a direct Load or an earlier request in this batch may
        // have built the same path; the spare parse is then discarded. The final branch serves a
        // malformed path, for which Load supplies the reason.
        if (auto it = entries.find(request->path); it != entries.end()) request->result = Result(*it->second);
        else if (parsed) request->result = Build(request->path, *parsed);
        else request->result = Load(request->path);
        request->done = true;
        if (!request->result.valid && !request->result.reason.empty())
            Log::Error("Resources: " + request->result.reason);
    }
}

// Empty for a path that was never built, and also for a missing file, which has a reason but no
// content errors.
std::vector<ContentError> ResourceCache::Errors(std::string_view path) const {
    auto it = entries.find(path);
    return it == entries.end() ? std::vector<ContentError>{} : it->second->errors;
}

std::vector<ContentError> ResourceCache::AllErrors() const {
    std::vector<ContentError> out;
    for (auto& [path, e] : entries) out.insert(out.end(), e->errors.begin(), e->errors.end());
    return out;
}

// Frees every data asset and template, so pointers obtained earlier become invalid. It must not
// run inside a load, as Build is still using its entry. Requests still pending are dropped without
// being marked done.
void ResourceCache::Clear() {
    // Waits so that no worker is still reading when the cache is reused. A deferred job runs its
    // parse here, since waiting is what starts it.
    for (auto& request : pending)
        if (request->job) std::static_pointer_cast<ParseJob>(request->job)->wait();
    pending.clear();
    for (auto& [path, job] : prefetched) std::static_pointer_cast<ParseJob>(job)->wait();
    prefetched.clear();
    waitedFor = 0;
    entries.clear();
    failedLoads = 0;
    if (GameObject* h = holder.Get()) DestroyImmediate(h);
    holder = nullptr;
}

} // namespace engine
