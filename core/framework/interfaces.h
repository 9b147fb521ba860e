#pragma once

#include <memory>

// The contracts of the framework's scene classes. Records travel as shared pointers, so a view or
// popup that edits its record edits the caller's object.
namespace Quillamor::Frameworks::Interfaces {

// Marks the scene-singleton managers.
class ISingleton {
public:
    virtual ~ISingleton() = default;
};

// Marks screens.
class IUIView {
public:
    virtual ~IUIView() = default;
};

template <class T>
class IGenericUIViewWithData {
public:
    virtual ~IGenericUIViewWithData() = default;
    virtual void OnEnter(std::shared_ptr<T> data) = 0;
};

template <class T>
class IUIPopup {
public:
    virtual ~IUIPopup() = default;
    virtual void OnEnter(std::shared_ptr<T> data) = 0;
    virtual void OnExit() = 0;
};

class IUIButton {
public:
    virtual ~IUIButton() = default;
    virtual void OnClickButton() = 0;
};

// Its creation hook is the component's Awake.
template <class T>
class IUIButtonWithData {
public:
    virtual ~IUIButtonWithData() = default;
    virtual void Init(std::shared_ptr<T> data) = 0;
    virtual void OnClickButton() = 0;
};

template <class T>
class IFadingHandler {
public:
    virtual ~IFadingHandler() = default;
    virtual void Execute(std::shared_ptr<T> data) = 0;
};

}  // namespace Quillamor::Frameworks::Interfaces
