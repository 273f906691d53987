// The program's message boxes: a modal dialog with the message's title,
// prompt and icon, and one "Aceptar" button. Resolves when it is closed.
const icons = { error: "⛔", warning: "⚠", information: "ℹ", none: "" };

export function showMessage(message) {
  const dialog = document.getElementById("message");
  document.getElementById("message-title").textContent = message.title;
  document.getElementById("message-prompt").textContent = message.prompt;
  const icon = document.getElementById("message-icon");
  icon.textContent = icons[message.icon] ?? "";
  icon.dataset.icon = message.icon;
  dialog.dataset.icon = message.icon;
  const returnFocus = document.activeElement;
  return new Promise((resolve) => {
    dialog.addEventListener(
      "close",
      () => {
        if (returnFocus instanceof HTMLElement) returnFocus.focus();
        resolve();
      },
      { once: true },
    );
    dialog.showModal();
    document.getElementById("message-ok").focus();
  });
}
