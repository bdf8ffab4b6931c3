<h2>Mb could not save template</h2>
<p>This message appears about: could not save template. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
