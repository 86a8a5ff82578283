/*
 * Turns each overridden hook into one journal entry, so recorders that share a journal show the
 * order of hooks across several objects.
 */
#pragma once
// A component that writes each hook it hears, as "name.Hook", into a shared journal.
#include "platform/scene/component.h"

#include <string>
#include <vector>

using Journal = std::vector<std::string>;

class Recorder : public Component {
public:
    Recorder(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

protected:
    void OnCreate() override { Note("Create"); }
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnUpdate() override { Note("Update"); }
    void OnLateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    void Note(const char* hook) { _journal.push_back(_name + "." + hook); }

private:
    // Held by reference: the journal must outlive the component, since Disable and Destroy also
    // write to it.
    Journal& _journal;
    std::string _name;
};
