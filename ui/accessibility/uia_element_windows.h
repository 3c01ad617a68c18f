// Zorvin's Temp Conversion for Orvelle
// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <uiautomationcore.h>

#include <atomic>

namespace tempconv {

// What every UI Automation element of the program's own has alike: COM's
// IUnknown for the one interface it offers, and a count of references, which
// UI Automation changes from its own threads too. Made with one reference,
// and deleted with its last.
class UiaElement : public IRawElementProviderSimple {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID interfaceId, void **object) override
    {
        if (!object)
            return E_POINTER;
        if (interfaceId != __uuidof(IUnknown) && interfaceId != __uuidof(IRawElementProviderSimple)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<IRawElementProviderSimple *>(this);
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    UiaElement() = default;
    virtual ~UiaElement() = default;

private:
    std::atomic<ULONG> m_references = 1;
};

} // namespace tempconv
