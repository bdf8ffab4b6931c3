<h2>Mb draft only march</h2>
<p>This message appears about: draft only march. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
