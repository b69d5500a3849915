#include "ostrel3/runtime/RuntimeObservers.h"

#include "ostrel3/services/IOstrelMessageSignals.h"
#include "ostrel3/wire/SignalAttachments.h"

namespace Ostrel3 {

bool AttachRuntimeObservers(SignalAttachments& attachments, IOstrelMessageSignals& consumer,
                            Signal<MessageSignalData>& listCommandSignal,
                            ISignalObserver<MessageSignalData>* messages,
                            ISignalObserver<IOstrelSignals::ConnectionResult>* connections, bool hostSignals)
{
    for (Signal<MessageSignalData>* signal :
         {&consumer.DiscoSignal(), &consumer.GoodbyeSignal(), &consumer.NavigateFolderSignal(),
          &consumer.ListFolderSignal(), &consumer.RecurseFolderSignal(), &consumer.UnrecognizedSignal(),
          &consumer.BatchSignal(), &consumer.SubscribeSignal(), &consumer.UnsubscribeSignal(),
          &consumer.PublishSignal(), &consumer.ListPublishersSignal()}) {
        attachments.Attach(*signal, messages);
    }
    attachments.Attach(consumer.GetConnectionSignal(), connections);
    for (Signal<MessageSignalData>* signal : {&consumer.GetValueSignal(),
                                              &consumer.SetValueSignal(),
                                              &consumer.MultiGetValueSignal(),
                                              &consumer.RecursiveMultiGetSignal(),
                                              &consumer.AddAttributeSignal(),
                                              &consumer.RemoveAttributeSignal(),
                                              &consumer.RawTextSignal(),
                                              &consumer.RawBinarySignal(),
                                              &consumer.AddAliasSignal(),
                                              &consumer.RemoveAliasSignal(),
                                              &consumer.ExecuteAliasSignal(),
                                              &consumer.ListAliasesSignal(),
                                              &consumer.ListInterfacesSignal(),
                                              &listCommandSignal,
                                              &consumer.AckSignal(),
                                              &consumer.GetDeviceStateSignal(),
                                              &consumer.SetMuteSignal(),
                                              &consumer.SetLocateSignal(),
                                              &consumer.StorePresetSignal(),
                                              &consumer.RecallPresetSignal(),
                                              &consumer.GetPresetSignal(),
                                              &consumer.ListPresetsSignal()}) {
        attachments.Attach(*signal, messages);
    }
    if (hostSignals) {
        for (Signal<MessageSignalData>* signal :
             {&consumer.ErrorReplySignal(), &consumer.GetMetersSignal(), &consumer.JSONSyncSignal(),
              &consumer.FirmwareUpdateModeSignal()}) {
            attachments.Attach(*signal, messages);
        }
    }
    return attachments.AllConnected();
}

} // namespace Ostrel3
