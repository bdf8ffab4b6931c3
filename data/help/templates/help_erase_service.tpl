<h2>Erase service</h2>
<p>This message appears about: erase service. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
