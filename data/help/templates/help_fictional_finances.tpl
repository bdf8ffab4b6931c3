<h2>Fictional finances</h2>
<p>This message appears about: fictional finances. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
