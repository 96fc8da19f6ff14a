/* What the reader sees around the pages: band, book menu, cover, navigation bar, the page
  frame (header, picture, sound, footer) and the messages. */
(K => {
"use strict";

var ui = K.ui, view = {}, nodes = {};

var byId = id => document.getElementById(id);

function icon(name) {
  var paths = {
    first: "M6 5h2v14H6zM20 5v14L9.5 12z",
    prev: "M16 5v14L5.5 12z",
    next: "M8 5v14l10.5-7z",
    last: "M16 5h2v14h-2zM4 5v14l10.5-7z",
    menu: "M3 6h18v2H3zm0 5h18v2H3zm0 5h18v2H3z",
    home: "M12 4 3 11h2.5v8h5v-5h3v5h5v-8H21z",
    help: "M11 17h2v2h-2zm1-13a5 5 0 0 0-5 5h2a3 3 0 1 1 3 3h-1v3h2v-1.2A5 5 0 0 0 12 4z",
    sound: "M4 9v6h4l5 4V5L8 9zm12.5 3A4.5 4.5 0 0 0 14 8v8a4.5 4.5 0 0 0 2.5-4z",
    close: "M6.4 5 5 6.4 10.6 12 5 17.6 6.4 19 12 13.4 17.6 19 19 17.6 13.4 12 19 6.4 17.6 5 12 10.6z"
  };
  var span = ui.el("span");
  span.innerHTML = `<svg viewBox="0 0 24 24" aria-hidden="true" class="kib-svg"><path d="${paths[name]}"/></svg>`;
  return span.firstChild;
}

function iconButton(name, label, onclick, id) {
  var b = ui.el("button", `kib-icon kib-icon-${name}`, "", { type: "button", title: label, "aria-label": label });
  if (id) b.id = id;
  b.append(icon(name), ui.el("span", "kib-icon-text", label));
  if (onclick) b.addEventListener("click", onclick);
  return b;
}

function applyLook() {
  var b = K.book, root = document.documentElement.style, body = document.body;
  var colours = { bg: b.corfondo, text: b.cortexto, band: b.corbanda, nav: b.cornavega, message: b.cormensaxes };
  for (var name in colours) {
    var c = K.colour(colours[name]);
    if (!c) continue;
    root.setProperty(`--kib-${name}`, c);
    // The bars' words stay readable on any colour.
    if (name === "band" || name === "nav") root.setProperty(`--kib-${name}-text`, K.isDark(c) ? "#fff" : "#1d2733");
  }
  body.classList.toggle("kib-dark", K.isDark(b.corfondo));
  if (/^[12]$/.test(b.aspectosup)) body.classList.add(`kib-skin-${b.aspectosup}`);
  var top = K.bookMedia(b.aspectosup), bottom = K.bookMedia(b.aspectoinf), bar = K.bookMedia(b.imbarra);
  if (top) root.setProperty("--kib-band-image", `url("${top}")`);
  if (bottom || bar) root.setProperty("--kib-nav-image", `url("${bar || bottom}")`);

  var im = b.imaxefondo;
  if (im?.nome) {
    var layer = ui.el("div", "kib-bg", "", { "aria-hidden": "true" }), opacity = parseInt(im.trans, 10);
    Object.assign(layer.style, { backgroundImage: `url("${im.nome}")`, backgroundRepeat: im.repeat === "1" ? "repeat" : "no-repeat",
      backgroundPosition: `${parseInt(im.posx, 10) || 0}px ${parseInt(im.posy, 10) || 0}px`,
      opacity: isNaN(opacity) ? 1 : Math.max(0, Math.min(100, opacity)) / 100 });
    body.prepend(layer);
  }
  var lang = { ESP: "es", GAL: "gl", CAT: "ca", EUS: "eu", POR: "pt", ENG: "en", AST: "ast", VAL: "ca-valencia" }[
    String(b.idioma).toUpperCase()];
  if (lang) document.documentElement.lang = lang;
}

function buildBand() {
  var band = ui.el("header", "kib-band", "", { id: "kib-band" }), menu = byId("kib-menu");
  if (menu) ui.clean(menu);
  var hasMenu = menu?.querySelector("a"), mode = String(K.book.modomenu);
  if (hasMenu) {
    nodes.menu = menu;
    menu.setAttribute("aria-label", K.t("menu"));
    document.body.classList.add(mode === "1" ? "kib-menu-bar" : mode === "2" ? "kib-menu-side" : "kib-menu-drop");
    nodes.menuButton = band.appendChild(ui.set(iconButton("menu", K.t("menu"), () => view.toggleMenu(), "kib-menu-toggle"),
      { "aria-controls": "kib-menu", "aria-expanded": "false" }));
    // Following "javascript:KIB.salto('k')" is a navigation the browser finishes later (or never,
    // under a strict policy): the player jumps itself.
    menu.addEventListener("click", e => {
      var href = e.target.closest("a")?.getAttribute("href");
      if (href == null) return;
      var m = /^\s*javascript:\s*KIB\.salto\('([^']*)'\)\s*;?\s*$/i.exec(href);
      if (/^\s*javascript:/i.test(href)) e.preventDefault();
      if (!document.body.classList.contains("kib-menu-bar")) view.toggleMenu(false);
      if (m) K.salto(m[1]);
    });
  } else if (menu) {
    menu.hidden = true;
  }
  nodes.counter = ui.el("div", "kib-counter", "", { id: "kib-counter", "aria-live": "polite" });
  nodes.learner = ui.el("div", "kib-learner");
  nodes.learner.hidden = true;
  band.append(iconButton("home", K.t("cover"), () => K.cover(), "kib-home"),
    ui.el("div", "kib-band-title", K.book.titulo || document.title), nodes.counter, nodes.learner);
  buildBackgroundSound(band);
  if (K.book.axuda) band.appendChild(iconButton("help", K.t("help"), () => window.open(K.book.axuda, "_blank", "noopener"), "kib-help"));
  document.body.insertBefore(band, byId("kib-main"));
  if (hasMenu) document.body.insertBefore(menu, byId("kib-main"));
}

function buildBackgroundSound(band) {
  var parts = K.fields(K.book.sonido);
  if (!parts[0]) return;
  var audio = ui.el("audio", "", "", { src: parts[0], preload: "none" }), volume = parseInt(parts[1], 10);
  audio.volume = isNaN(volume) || volume <= 1 ? 1 : Math.min(100, volume) / 100;
  audio.loop = parts[2] === "1";
  band.append(audio, ui.playPause(audio, iconButton("sound", K.t("music"), null, "kib-sound")));
}

view.toggleMenu = open => {
  if (!nodes.menu) return;
  var body = document.body.classList;
  if (open == null) open = !body.contains("kib-menu-open");
  body.toggle("kib-menu-open", open);
  nodes.menuButton.setAttribute("aria-expanded", String(open));
  if (open) {
    var first = nodes.menu.querySelector("a");
    if (first && !body.contains("kib-menu-bar")) first.focus();
  }
};

function buildNav() {
  var nav = ui.el("nav", "kib-nav", "", { id: "kib-nav", "aria-label": K.t("navigation") });
  ["first", "prev", "next", "last"].forEach((name, i) => {
    var key = ["first", "previous", "next", "last"][i];
    nodes[name] = iconButton(name, K.t(key), () => K[key](), "kib-" + name);
  });
  var select = nodes.jump = ui.el("select", "kib-jump", "", { id: "kib-jump", "aria-label": K.t("goto") });
  select.appendChild(new Option(K.t("cover"), "-1"));
  K.order.forEach((index, pos) => select.appendChild(new Option(`${pos + 1}. ${pageLabel(K.pages[index])}`, pos)));
  select.addEventListener("change", () => K.show(parseInt(select.value, 10)));
  nodes.finish = ui.button(K.t("finish"), () => K.locked(K.order.length) ? view.refused() : K.salto(K.book.final), "kib-finish");
  nav.append(nodes.first, nodes.prev, select, nodes.next, nodes.last, nodes.finish);
  document.body.appendChild(nav);
}

function pageLabel(page) {
  var head = K.decode(page.props.txcabe || "").replace(/<[^>]*>/g, " ").replace(/\s+/g, " ").trim();
  if (head.length > 48) head = head.substr(0, 46) + "…";
  return head || `${K.t("page")} ${page.number}`;
}

// Page keys are the book's only outside the activity; a dialog keeps them.
function keyboard(e) {
  if (nodes.lightbox) return lightboxKeys(e);
  if (e.altKey || e.ctrlKey || e.metaKey || e.defaultPrevented) return;
  var t = e.target;
  if (e.key === "Escape") {
    if (document.body.classList.contains("kib-menu-open")) view.toggleMenu(false);
    return;
  }
  if (!t || /^(INPUT|TEXTAREA|SELECT|AUDIO|VIDEO|IFRAME)$/.test(t.tagName) || t.isContentEditable) return;
  if (t.closest?.(".kib-activity, [role=tablist], [role=grid], [role=slider]")) return;
  var move = { ArrowRight: "next", PageDown: "next", ArrowLeft: "previous", PageUp: "previous", Home: "first",
    End: "last" }[e.key];
  if (move) {
    e.preventDefault();
    K[move]();
  }
}

function buildCover() {
  var cover = byId("kib-cover"), b = K.book;
  nodes.cover = cover;
  var card = cover.querySelector(".kib-cover-card") || cover;
  var logo = ui.image(b.logo, K.t("logo"), "kib-logo");
  if (logo && b.lnklogo) ui.link(b.lnklogo, "", "kib-logo-link").appendChild(logo);
  if (logo) card.prepend(logo.parentNode || logo);
  var title = cover.querySelector(".kib-title");
  if (title && !title.textContent.trim()) title.textContent = K.decode(b.titulo || document.title);
  var sub = cover.querySelector(".kib-subtitle");
  if (sub && !sub.textContent.trim()) sub.hidden = true;
  if (b.autor) card.appendChild(ui.el("p", "kib-author", b.autor));
  if (b.iden) card.appendChild(ui.el("p", "kib-iden", b.iden));
  var start = card.appendChild(ui.button(K.t("start"), () => K.show(0), "kib-start"));
  Object.assign(start, { id: "kib-start", disabled: !K.order.length });
  var files = String(b.adxuntos || "").split(",").filter(f => f.trim());
  if (files.length) {
    card.appendChild(ui.el("div", "kib-attachments")).append(ui.el("span", "kib-attachments-label", K.t("attachments")),
      ...files.map(f => ui.link(K.bookMedia(f.trim()), f.trim(), "kib-file")));
  }
  if (b.licencia) card.appendChild(ui.el("p", "kib-licence", b.licencia));
}

function renderPage(page) {
  page.rendered = true;
  var p = page.props, section = page.section;
  // The fragment comes in a <template>: nothing in it runs or loads before it is filtered.
  var t = page.fragment;
  if (t?.tagName === "TEMPLATE") {
    t.replaceWith(page.fragment = ui.el("div", "kib-fragment"));
    page.fragment.append(document.importNode(ui.clean(t.content), true));
  }
  var renderer = K.rendererFor(p), sheet = ui.el("article", "kib-sheet");
  section.classList.add(`kib-type-${p.type || "none"}`);
  if (renderer) section.setAttribute("data-type", p.tipo);
  // The heading takes the focus after a page change; "Page k" when the author gave none.
  var head = page.head = sheet.appendChild(ui.el("h2", `kib-page-head${p.txcabe ? "" : " kib-sr"}`,
    p.txcabe || `${K.t("page")} ${page.index + 1}`, { id: `kib-head-${page.index}`, tabindex: "-1" }));
  section.setAttribute("aria-labelledby", head.id);
  var body = sheet.appendChild(ui.el("div", "kib-page-body"));
  var figure = p.imaxe && !renderer?.ownsImage && ui.media(p.imaxe, p.altim, "kib-page-image");
  if (figure) {
    body.classList.add("kib-with-figure");
    body.appendChild(ui.el("div", "kib-page-figure")).appendChild(figure);
  }
  var content = body.appendChild(ui.el("div", "kib-activity")), note = key => content.appendChild(ui.note(K.t(key)));
  if (page.error) {
    note("unreadable");
    console.error(`Page ${page.number} could not be read: ${page.error}`);
  } else if (renderer) {
    try {
      var act = page.activity;
      (act.solved && act.restored && renderer.showSolved || renderer.render).call(act, content, p, page);
    } catch (e) {
      note("unreadable");
      console.error(`Page ${page.number} (${p.type}): ${e.message}`);
    }
  } else note("unknown");
  if (page.fragment?.parentNode === section && page.fragment.innerHTML.trim()) {
    content.appendChild(ui.clean(page.fragment));
  }
  if (!content.childNodes.length) content.classList.add("kib-empty");
  if (p.ison) {
    var audio = sheet.appendChild(ui.audio(p.ison, K.t("sound")));
    audio.classList.add("kib-page-sound");
    page.audio = audio.lastChild;
  }
  var foot = ui.el("footer", "kib-page-foot"), more = K.fields(p.pxliga);
  if (p.txpe) foot.appendChild(ui.text(p.txpe));
  if (more[0]) {
    foot.appendChild(ui.el("a", "kib-more", more[0], { href: "javascript:;" })).addEventListener("click", e => {
      e.preventDefault();
      K.salto(more[1]);
    });
  }
  if (foot.firstChild) sheet.appendChild(foot);
  section.appendChild(sheet);
}

view.rerender = page => {
  var sheet = page.section.querySelector(".kib-sheet");
  if (!sheet) return;
  if (page.fragment) page.section.appendChild(page.fragment);
  sheet.remove();
  renderPage(page);
  view.refreshStatus();
};

view.build = () => {
  applyLook();
  buildBand();
  buildCover();
  buildNav();
  nodes.message = document.body.appendChild(ui.el("div", "kib-message", "", { role: "status", "aria-live": "polite" }));
  document.addEventListener("keydown", keyboard);
  // A phone's keyboard shrinks the view: the field written in stays in sight.
  window.visualViewport?.addEventListener("resize", () => {
    var f = document.activeElement;
    if (f && /^(INPUT|TEXTAREA)$/.test(f.tagName)) f.scrollIntoView({ block: "center" });
  });
  document.body.classList.add("kib-ready");
};

var visible = null;

view.show = (pos, moved) => {
  var n = K.order.length, shown = pos >= 0 ? K.pages[K.order[pos]] : null;
  // Only the page on screen needs hiding (all the first time): a page change costs the same in any
  // book.
  (visible ? [visible] : K.pages).forEach(page => {
    if (page !== shown) {
      page.section.hidden = true;
      page.audio?.pause();
    }
  });
  visible = shown;
  nodes.cover.hidden = !!shown;
  document.body.classList.toggle("kib-on-cover", !shown);
  if (shown) {
    if (!shown.rendered) renderPage(shown);
    shown.section.hidden = false;
    if (shown.audio && shown.props.autoson === "1") ui.play(shown.audio);
  }
  view.closeLightbox();
  nodes.counter.textContent = shown ? `${pos + 1} / ${n}` : "";
  nodes.jump.value = String(pos);
  nodes.first.disabled = nodes.prev.disabled = pos < 0;
  nodes.last.disabled = nodes.next.disabled = pos >= n - 1;
  nodes.finish.hidden = !(K.book.final && pos === n - 1);
  view.refreshStatus();
  view.clearMessage();
  view.toggleMenu(false);
  view.address(pos);
  window.scrollTo(0, 0);
  if (moved && shown?.head) shown.head.focus({ preventScroll: true });
};

view.address = pos => {
  try {
    history.replaceState(null, "", pos >= 0 ? `#p${pos + 1}` : location.pathname + location.search);
  } catch (e) { /* some browsers refuse history changes on file:// pages */ }
};

view.refused = () => {
  nodes.jump.value = String(K.current);
  view.message(K.t("solveFirst"), false);
};

view.refreshStatus = () => {
  K.pages.forEach(page => {
    var state = page.activity?.state || "open";
    if (page.stateShown !== state) page.section.setAttribute("data-state", page.stateShown = state);
  });
};

view.showLearner = name => {
  nodes.learner.textContent = name;
  nodes.learner.hidden = !name;
};

// Results stay until the student acts again.
view.message = (text, good, sound) => {
  if (sound) ui.play(new Audio(sound));
  if (text) setMessage(text, ` kib-visible ${good ? "kib-good" : "kib-bad"}`);
};

view.say = text => setMessage(text, " kib-said");

view.clearMessage = () => setMessage("", "");

function setMessage(text, cls) {
  nodes.message.textContent = text;
  nodes.message.className = "kib-message" + cls;
}

// A modal dialog: the page behind is inert, Tab stays on the close button, Escape or a click beside
// the picture closes, focus goes back.
view.lightbox = (src, caption) => {
  view.closeLightbox();
  var box = ui.el("div", "kib-lightbox", "", { role: "dialog", "aria-modal": "true",
    "aria-label": caption || ui.tr("picture", "").trim() });
  var frame = box.appendChild(ui.el("div", "kib-lightbox-frame"));
  var close = iconButton("close", K.t("close"), () => view.closeLightbox());
  frame.appendChild(ui.el("div", "kib-lightbox-bar")).appendChild(close);
  var fig = frame.appendChild(ui.image(src, caption, "kib-lightbox-image"));
  if (caption) fig.appendChild(ui.el("figcaption", "", caption));
  box.addEventListener("click", e => { if (e.target === box) view.closeLightbox(); });
  nodes.lightboxReturn = document.activeElement;
  nodes.inert = Array.from(document.body.children).filter(n =>
    n !== nodes.message && !n.inert && n.tagName !== "SCRIPT");
  nodes.inert.forEach(n => { n.inert = true; });
  nodes.lightbox = document.body.appendChild(box);
  nodes.lightboxClose = close;
  close.focus();
};

function lightboxKeys(e) {
  if (e.key === "Escape") {
    e.preventDefault();
    view.closeLightbox();
  } else if (e.key === "Tab") {
    e.preventDefault();
    nodes.lightboxClose.focus();
  } else if (e.target === document.body || !nodes.lightbox.contains(e.target)) {
    e.preventDefault();
  }
}

view.closeLightbox = () => {
  if (!nodes.lightbox) return false;
  nodes.lightbox.remove();
  nodes.lightbox = null;
  (nodes.inert || []).forEach(n => { n.inert = false; });
  nodes.inert = null;
  nodes.lightboxReturn?.focus?.();
  return true;
};

K.view = view;
})(KIB);
